// own
#include "platform/qtmessagebox.h"

// Qt
#include <QMessageBox>

namespace orvessa {

void QtMessageBox::show(const QString &text, const QString &title)
{
    // The texts are composed with CR LF; Qt's label wants bare line feeds.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace orvessa
