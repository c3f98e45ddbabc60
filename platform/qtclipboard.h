/*
 * Offers the system clipboard, reached through Qt, as a ClipboardService.
 */
#pragma once

// own
#include "platform/clipboardservice.h"

namespace orvessa {

class QtClipboard : public ClipboardService {
public:
    void setText(const QString &text) override;
};

} // namespace orvessa
