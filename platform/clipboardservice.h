/*
 * Abstract interface for handing over text; a concrete class must supply setText().
 */
#pragma once

// Qt
#include <QString>

namespace orvessa {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setText(const QString &text) = 0;
};

} // namespace orvessa
