#pragma once
// The store platform of a payment. The tables keep it as the 32-bit value the server
// sends; which value is which platform is the purchase code's business.
enum PurchasePlatformType : int {};
