// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedLook.h"
#include "Contrast.h"
#include "DeferredIconEngine.h"
#include "Spoken.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// A dark desktop theme's colours, as a GTK theme hands them to Qt.
QPalette darkDesktop()
{
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    return dark;
}

} // namespace

// The one look of the windows whatever the desktop's theme, and the names screen readers hear.
class FixedLookTest : public QObject
{
    Q_OBJECT

private slots:
    // A colour the palette leaves open is filled from the desktop's theme whenever that changes,
    // as Qt resolves the application's palette against it.
    void noColourIsLeftToTheDesktop()
    {
        const QPalette fixed = fixedPalette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                if (role == QPalette::NoRole)
                    continue;
                QVERIFY2(fixed.isBrushSet(static_cast<QPalette::ColorGroup>(group),
                                          static_cast<QPalette::ColorRole>(role)),
                         qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
            }
        }
        QCOMPARE(fixed.resolve(darkDesktop()), fixed);
    }

    void aDarkDesktopGivesWayToTheLook()
    {
        QApplication::setPalette(darkDesktop());
        applyFixedLook();
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
        QLabel label(QStringLiteral("Ones"));
        QLineEdit field;
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(field.palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(field.palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    // Made when drawn, not when asked for, the menu bar's overflow arrows still look as Fusion's.
    void theOverflowArrowsAreFusions_data()
    {
        QTest::addColumn<int>("arrows");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    }

    void theOverflowArrowsAreFusions()
    {
        QFETCH(int, arrows);
        applyFixedLook();
        const auto pixmap = static_cast<QStyle::StandardPixmap>(arrows);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage expected = fusion->standardIcon(pixmap).pixmap(16).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(QApplication::style()->standardIcon(pixmap).pixmap(16).toImage(), expected);
    }

    void aDeferredIconIsMadeOnceAndOnlyWhenUsed()
    {
        int made = 0;
        QPixmap red(8, 8);
        red.fill(Qt::red);
        const QIcon icon(new DeferredIconEngine([&] {
            ++made;
            return QIcon(red);
        }));
        const QIcon copy = icon;
        QVERIFY(!copy.isNull());
        QCOMPARE(made, 0);
        QCOMPARE(copy.actualSize(QSize(16, 16)), QSize(8, 8));
        QImage drawn(8, 8, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        icon.paint(&painter, drawn.rect());
        painter.end();
        QCOMPARE(drawn.pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(icon.pixmap(8).toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(made, 1);
    }

    void itsTextsAreReadable_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        const int active = QPalette::Active;
        const int disabled = QPalette::Disabled;
        QTest::newRow("labels") << active << int(QPalette::WindowText) << int(QPalette::Window);
        QTest::newRow("fields") << active << int(QPalette::Text) << int(QPalette::Base);
        QTest::newRow("buttons") << active << int(QPalette::ButtonText) << int(QPalette::Button);
        QTest::newRow("a chosen entry")
            << active << int(QPalette::HighlightedText) << int(QPalette::Highlight);
        QTest::newRow("placeholders")
            << active << int(QPalette::PlaceholderText) << int(QPalette::Base);
        QTest::newRow("tooltips") << active << int(QPalette::ToolTipText)
                                  << int(QPalette::ToolTipBase);
        QTest::newRow("a disabled menu command or label")
            << disabled << int(QPalette::WindowText) << int(QPalette::Window);
        QTest::newRow("a disabled field") << disabled << int(QPalette::Text) << int(QPalette::Base);
        QTest::newRow("a disabled button")
            << disabled << int(QPalette::ButtonText) << int(QPalette::Button);
    }

    void itsTextsAreReadable()
    {
        QFETCH(int, group);
        QFETCH(int, text);
        QFETCH(int, background);
        const QPalette fixed = fixedPalette();
        const auto g = static_cast<QPalette::ColorGroup>(group);
        const double ratio =
            contrastRatio(fixed.color(g, static_cast<QPalette::ColorRole>(text)),
                          fixed.color(g, static_cast<QPalette::ColorRole>(background)));
        qInfo("%s: %.2f : 1", QTest::currentDataTag(), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void aNameCarriesItsValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("a value") << "Ann"
                                 << "Player: Ann";
        QTest::newRow("padding is not read") << "   245.5000"
                                             << "Player: 245.5000";
        QTest::newRow("nothing shown") << ""
                                       << "Player: empty";
        QTest::newRow("spaces only") << "    "
                                     << "Player: empty";
    }

    void aNameCarriesItsValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, name);
        QCOMPARE(Spoken::nameWithValue(QStringLiteral("Player"), value), name);
    }

    void controlsKeepTheirNamesInStepWithTheirValues()
    {
        QLineEdit field;
        Spoken::followValue(&field, QStringLiteral("Games played"));
        QCOMPARE(field.accessibleName(), QStringLiteral("Games played: empty"));
        field.setText(QStringLiteral("       12"));
        QCOMPARE(field.accessibleName(), QStringLiteral("Games played: 12"));

        QComboBox box;
        box.addItems({QStringLiteral("Ann"), QStringLiteral("Bob")});
        box.setCurrentIndex(-1);
        Spoken::followValue(&box, QStringLiteral("Player 1"));
        QCOMPARE(box.accessibleName(), QStringLiteral("Player 1: empty"));
        box.setCurrentIndex(1);
        QCOMPARE(box.accessibleName(), QStringLiteral("Player 1: Bob"));
        box.removeItem(1);
        QCOMPARE(box.accessibleName(), QStringLiteral("Player 1: Ann"));
    }
};

QTEST_MAIN(FixedLookTest)
#include "FixedLookTest.moc"
