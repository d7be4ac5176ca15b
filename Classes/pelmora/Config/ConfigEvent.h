#pragma once
// The current event: the event screens and the banners that lead to them name it here.
// waits for the event top request ("event/disp/top"): only the current event id so far.

class ConfigEvent {
public:
    static ConfigEvent* getInstance();
    static void destroyInstance();

    void setEventId(long id) { eventId = id; }
    long getEventId() const { return eventId; }

private:
    ConfigEvent() = default;
    long eventId = 0;
};
