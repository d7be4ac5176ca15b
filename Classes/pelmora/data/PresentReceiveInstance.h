#pragma once
// The one instance of a present receive request (the warehouse receive, the receive-together):
// made on first use with its receive counts cleared, dropped with its delegate let go.
template <class Request> class PresentReceiveInstance {
public:
    static Request* get() {
        if (!s_instance) {
            s_instance = new Request();
            s_instance->init();
            s_instance->clearReceiveInfo();
        }
        return s_instance;
    }
    static void destroy() {
        if (!s_instance) return;
        s_instance->setDelegate(nullptr);
        s_instance->release();
        s_instance = nullptr;
    }

private:
    static inline Request* s_instance = nullptr;
};
