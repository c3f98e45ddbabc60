/*
 * Answers Clock's now() with the system's current local date and time.
 */
#pragma once

// own
#include "platform/clock.h"

namespace orvessa {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace orvessa
