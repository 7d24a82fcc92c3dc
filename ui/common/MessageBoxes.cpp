#include "MessageBoxes.h"

#include "ApplicationTitle.h"

namespace tumbo {

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const char* boxName,
                    const QString& text)
{
    QMessageBox box(icon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(boxName));
    box.exec();
}

} // namespace tumbo
