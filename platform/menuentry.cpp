// own
#include "platform/menuentry.h"

namespace orvessa {

void bindClick(QAction *entry, std::function<void()> handler)
{
    // With the entry as context, the connection ends when the entry is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(entry, &QAction::triggered, entry,
                     [entry, handler = std::move(handler)](bool) {
                         if (entry->isCheckable()) {
                             entry->setChecked(!entry->isChecked());
                         }
                         handler();
                     });
}

} // namespace orvessa
