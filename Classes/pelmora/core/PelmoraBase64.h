#pragma once
// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks) on C strings.
class PelmoraBase64 {
public:
    PelmoraBase64() = default;
    ~PelmoraBase64() = default;

    // New NUL-terminated arrays; the caller releases them with delete[].
    char* encode(char* data, unsigned long length);
    char* encode(char* text);
    // Padded positions decode to zero bytes, so the C string ends at the first of
    // them. Text whose length is no multiple of four or that holds characters outside
    // the alphabet decodes to the empty string.
    char* decode(char* text);
};
