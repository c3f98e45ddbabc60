// own
#include "platform/qtclipboard.h"

// Qt
#include <QClipboard>
#include <QGuiApplication>

namespace orvessa {

void QtClipboard::setText(const QString &text)
{
    // Clipboard mode is the explicit copy-and-paste one; X11's mouse selection stays untouched.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace orvessa
