// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the installed program (LD_PRELOAD): picks two computer players when Pick
// Players asks, and closes each stat board and message as it comes, so a game of computers alone
// plays to its end with nobody at the keyboard.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class ComputerGameProbe : public QObject
{
public:
    explicit ComputerGameProbe(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        const QPointer<QWidget> shown(window);
        QTimer::singleShot(0, this, [shown] {
            if (shown.isNull() || !shown->isVisible())
                return;
            if (shown->objectName() == QLatin1String("Form2")) {
                const char* const computers[] = {"Cubby", "Rollo"};
                for (int box = 1; box <= 2; ++box) {
                    auto* combo =
                        shown->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(box));
                    if (combo != nullptr)
                        combo->setCurrentIndex(combo->findText(
                            QString::fromLatin1(computers[box - 1]), Qt::MatchContains));
                }
                if (auto* ok = shown->findChild<QAbstractButton*>(QStringLiteral("btnExit")))
                    ok->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(shown.data())) {
                dialog->accept();
            }
        });
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new ComputerGameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
