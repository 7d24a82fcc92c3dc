// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "JpegResource.h"
#include "TAboutBox.h"
#include "TForm1.h"
#include "VInfoF.h"
#include "WindowColors.h"
#include "WindowHarness.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace tumbo;
using tumbo::test::WindowHarness;

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Whether some pixel of the picture is close to the given colour.
bool hasColourNear(const QImage& picture, const QColor& wanted)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (qAbs(c.red() - wanted.red()) < 40 && qAbs(c.green() - wanted.green()) < 40 &&
                qAbs(c.blue() - wanted.blue()) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;
    TAboutBox* m_box = nullptr;
    QStringList m_aboutClicks;

    template <typename T = QWidget> T* find(const QString& name)
    {
        return test::find<T>(m_box, name);
    }

    // Clicks "&About" in the main window's menu bar, as the player would.
    void clickAboutInMenu()
    {
        auto* bar = m_window->form().menuBar();
        QAction* about = m_window->form().findChild<QAction*>(QStringLiteral("About"));
        QVERIFY(about != nullptr);
        // Through the window system, which holds back input from windows a modal box blocks.
        const QPoint at = bar->mapTo(&m_window->form(), bar->actionGeometry(about).center());
        QTest::mouseClick(m_window->form().windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    QList<QWidget*> visibleDialogs() const
    {
        QList<QWidget*> dialogs;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QDialog*>(window) != nullptr)
                dialogs << window;
        }
        return dialogs;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<WindowHarness>();
        m_box = m_window->adopt(new TAboutBox(&m_window->form()));
        m_aboutClicks.clear();
        TForm1::Commands commands;
        // The first opening shows 1.4.0.3 and later ones 2.10.0.0, so a test sees which opening
        // set the version line.
        commands.about = [this] {
            const VersionInfo info = m_aboutClicks.isEmpty()
                                         ? makeVersionInfo(1, 4, 0, 3, "Tumbo")
                                         : makeVersionInfo(2, 10, 0, 0, "Tumbo");
            m_aboutClicks << q(info.FileVersion);
            m_box->AboutClick(info);
        };
        m_window->form().setCommands(commands);
        QVERIFY(m_window->showExposed());
    }

    void cleanup() { m_window.reset(); }

    // --- version information ---

    void versionFieldsComeFromTheFileVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("tweak");
        QTest::addColumn<QString>("majorText");
        QTest::addColumn<QString>("minorText");
        QTest::addColumn<QString>("fileVersion");
        QTest::newRow("the program's own version 1.4.0.3") << 1 << 4 << 0 << 3 << "1"
                                                           << "4"
                                                           << "1.4.0.3";
        QTest::newRow("a two-digit minor part, 2.10.0.0") << 2 << 10 << 0 << 0 << "2"
                                                          << "10"
                                                          << "2.10.0.0";
        QTest::newRow("zero parts are a single 0, not empty") << 0 << 0 << 0 << 0 << "0"
                                                              << "0"
                                                              << "0.0.0.0";
        QTest::newRow("the largest 16-bit parts stay positive")
            << 65535 << 65535 << 65535 << 65535 << "65535"
            << "65535"
            << "65535.65535.65535.65535";
    }

    void versionFieldsComeFromTheFileVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, tweak);
        const VersionInfo info = makeVersionInfo(
            static_cast<std::uint16_t>(major), static_cast<std::uint16_t>(minor),
            static_cast<std::uint16_t>(patch), static_cast<std::uint16_t>(tweak), "Tumbo");
        QTEST(q(info.FileVersionMajor), "majorText");
        QTEST(q(info.FileVersionMinor), "minorText");
        QTEST(q(info.FileVersion), "fileVersion");
        QCOMPARE(q(info.InternalName), QStringLiteral("Tumbo"));
    }

    void captionNamesTheProgramAndItsRelease_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("major");
        QTest::addColumn<QString>("minor");
        QTest::addColumn<QString>("caption");
        QTest::newRow("version 1.4.0.3 shows only 1.4") << "Tumbo"
                                                        << "1"
                                                        << "4"
                                                        << "Tumbo, Vers. 1.4";
        QTest::newRow("version 2.10.0.0 shows 2.10, not 2.1") << "Tumbo"
                                                              << "2"
                                                              << "10"
                                                              << "Tumbo, Vers. 2.10";
        QTest::newRow("no version known leaves only the separators") << ""
                                                                     << ""
                                                                     << ""
                                                                     << ", Vers. .";
    }

    void captionNamesTheProgramAndItsRelease()
    {
        QFETCH(QString, name);
        QFETCH(QString, major);
        QFETCH(QString, minor);
        VersionInfo info;
        info.InternalName = name.toStdString();
        info.FileVersionMajor = major.toStdString();
        info.FileVersionMinor = minor.toStdString();
        info.FileVersion = "9.9.9.9"; // the caption never shows the full version
        QTEST(mainWindowCaption(info), "caption");
    }

    void programCarriesTheProjectVersion()
    {
        const VersionInfo info = ReadVersionInfo();
        QCOMPARE(q(info.InternalName), QStringLiteral(TUMBO_TEST_PROJECT_NAME));
        QCOMPARE(q(info.FileVersion), QStringLiteral(TUMBO_TEST_PROJECT_VERSION));
        QCOMPARE(q(info.FileVersionMajor), QStringLiteral(TUMBO_TEST_PROJECT_VERSION_MAJOR));
        QCOMPARE(q(info.FileVersionMinor), QStringLiteral(TUMBO_TEST_PROJECT_VERSION_MINOR));
    }

    // --- the About box ---

    void controlSitsWhereTheBoxPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("the panel") << "Panel1"
                                   << "AboutBox" << QRect(8, 8, 497, 233);
        QTest::newRow("the picture") << "ProgramIcon"
                                     << "Panel1" << QRect(8, 8, 121, 137);
        QTest::newRow("the product name") << "ProductName"
                                          << "Panel1" << QRect(152, 16, 257, 81);
        QTest::newRow("the author line") << "Author"
                                         << "Panel1" << QRect(200, 128, 169, 25);
        QTest::newRow("the support heading") << "Label1"
                                             << "Panel1" << QRect(8, 152, 257, 17);
        QTest::newRow("the licence, right of the web contact")
            << "License"
            << "Panel1" << QRect(264, 200, 225, 20);
        QTest::newRow("the OK button, below the panel") << "OKButton"
                                                        << "AboutBox" << QRect(215, 252, 75, 25);
    }

    void controlSitsWhereTheBoxPutsIt()
    {
        // The box makes its controls when first shown.
        m_box->show();
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QCOMPARE(find(name)->parentWidget()->objectName(), parent);
        QCOMPARE(find(name)->geometry(), geometry);
    }

    void selfSizingLabelShowsItsWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("height");
        QTest::newRow("the longest version line") << "Version" << QPoint(200, 104) << 20;
        QTest::newRow("the e-mail contact") << "Label2" << QPoint(8, 176) << 20;
        QTest::newRow("the web contact") << "Label3" << QPoint(8, 200) << 20;
    }

    void selfSizingLabelShowsItsWholeText()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(int, height);
        m_box->AboutClick(makeVersionInfo(65535, 65535, 65535, 65535, "Tumbo"));
        auto* label = find<QLabel>(name);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->height(), height);
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(label->geometry().right() < find(QStringLiteral("Panel1"))->width());
    }

    void controlsCarryTheirTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("product name with a small a") << "ProductName"
                                                     << "Tumbo, a Dice Game of Skill and Luck";
        QTest::newRow("version line before the first opening") << "Version"
                                                               << "Version";
        QTest::newRow("support heading") << "Label1"
                                         << "For technical support:";
        QTest::newRow("licence") << "License"
                                 << "License: GNU GPL 3 or later";
    }

    void controlsCarryTheirTexts()
    {
        // The box makes its controls when first shown.
        m_box->show();
        QFETCH(QString, name);
        QTEST(find<QLabel>(name)->text(), "text");
        QCOMPARE(m_box->windowTitle(), QStringLiteral("About Tumbo"));
        QCOMPARE(find<QPushButton>(QStringLiteral("OKButton"))->text(), QStringLiteral("OK"));
    }

    void supportContactsAreFictitious()
    {
        // The box makes its controls when first shown.
        m_box->show();
        // Reserved example domains never reach a real person.
        QVERIFY(find<QLabel>(QStringLiteral("Label2"))->text().contains(QStringLiteral("@")));
        QVERIFY(find<QLabel>(QStringLiteral("Label2"))
                    ->text()
                    .contains(QStringLiteral(".example.org")));
        QVERIFY(find<QLabel>(QStringLiteral("Label3"))
                    ->text()
                    .contains(QStringLiteral(".example.org")));
    }

    void licenceLineFitsBesideTheWebContact()
    {
        // The box makes its controls when first shown.
        m_box->show();
        auto* licence = find<QLabel>(QStringLiteral("License"));
        QVERIFY2(licence->width() >= licence->sizeHint().width(), qPrintable(licence->text()));
        QVERIFY(!licence->geometry().intersects(find(QStringLiteral("Label3"))->geometry()));
        QVERIFY(licence->geometry().right() < find(QStringLiteral("Panel1"))->width());
    }

    void screenReaderSpeaksWhatIsShown_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"ProductName", "Version", "Author", "Label1", "Label2", "Label3",
                                 "License", "ProgramIcon", "Panel1", "OKButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void screenReaderSpeaksWhatIsShown()
    {
        QFETCH(QString, name);
        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QWidget* control = find(name);
        QVERIFY(!control->accessibleName().isEmpty());
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
            QCOMPARE(label->accessibleName(), label->text());
    }

    void versionLineShowsTheFileVersion_data()
    {
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("line");
        QTest::newRow("the program's own version") << "1.4.0.3"
                                                   << "Version: 1.4.0.3";
        QTest::newRow("no version known") << ""
                                          << "Version: ";
    }

    void versionLineShowsTheFileVersion()
    {
        QFETCH(QString, fileVersion);
        VersionInfo info;
        info.FileVersion = fileVersion.toStdString();
        m_box->AboutClick(info);
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        QTEST(find<QLabel>(QStringLiteral("Version"))->text(), "line");
    }

    void boxIsAFixedGreenWindowCentredOverTheBoard()
    {
        QVERIFY(m_window->showExposed());
        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        QCOMPARE(m_box->size(), QSize(512, 291));
        QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
        QCOMPARE(TAboutBox::designColor(), QColor(0, 128, 0));
        QCOMPARE(m_box->palette().color(QPalette::Window), TAboutBox::designColor());
        QVERIFY(find<QPushButton>(QStringLiteral("OKButton"))->isDefault());

        const QPoint boardCentre = m_window->form().frameGeometry().center();
        const QPoint boxCentre = m_box->frameGeometry().center();
        QVERIFY2((boxCentre - boardCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2, board centre %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(boardCentre.x())
                                .arg(boardCentre.y())));
    }

    void panelFollowsTheWindowColour()
    {
        const QColor chosen(200, 30, 40);
        m_window->form().windowColors().add(m_box, TAboutBox::designColor());
        m_window->form().windowColors().setAll(chosen);
        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        // A bare stretch of the panel, right of the author line and above the web contact.
        const QImage shown = m_box->grab().toImage();
        const QPoint bare = find(QStringLiteral("Panel1"))->mapTo(m_box, QPoint(470, 150));
        QCOMPARE(shown.pixelColor(bare * shown.devicePixelRatio()), chosen);

        m_window->form().windowColors().restoreAll();
        QCOMPARE(m_box->palette().color(QPalette::Window), TAboutBox::designColor());
    }

    void boxLetsTheMainWindowWorkAndStaysOne()
    {
        clickAboutInMenu();
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(m_box->windowModality(), Qt::NonModal);

        // The main window still takes the click while the box is open.
        clickAboutInMenu();
        QCOMPARE(m_aboutClicks, QStringList({"1.4.0.3", "2.10.0.0"}));
        QCOMPARE(visibleDialogs(), QList<QWidget*>{m_box});
        QCOMPARE(find<QLabel>(QStringLiteral("Version"))->text(),
                 QStringLiteral("Version: 2.10.0.0"));
    }

    void closingHidesTheBoxAndKeepsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the OK button is clicked") << "ok";
        QTest::newRow("Enter presses the default button") << "enter";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the window's close box") << "close";
    }

    void closingHidesTheBoxAndKeepsIt()
    {
        QFETCH(QString, how);
        QPointer<TAboutBox> box = m_box;
        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QVERIFY(QTest::qWaitForWindowExposed(m_box));
        if (how == QLatin1String("ok"))
            QTest::mouseClick(find<QPushButton>(QStringLiteral("OKButton")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(m_box, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(m_box, Qt::Key_Escape);
        else
            m_box->close();
        QCoreApplication::processEvents();

        QVERIFY(!box.isNull());
        QVERIFY(!m_box->isVisible());
        QCOMPARE(find<QLabel>(QStringLiteral("Version"))->text(),
                 QStringLiteral("Version: 1.4.0.3"));
        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QVERIFY(m_box->isVisible());
    }

    void pictureIsBuiltInAndShown()
    {
        const JpegResult picture = LoadJpegResource(QStringLiteral("about"));
        QVERIFY2(picture.ok(), picture.error.c_str());
        QVERIFY(picture.image.width() >= 121 && picture.image.height() >= 137);
        QVERIFY(hasColourNear(picture.image, QColor(50, 205, 50)));
        QVERIFY(hasColourNear(picture.image, QColor(255, 105, 180)));

        m_box->AboutClick(makeVersionInfo(1, 4, 0, 3, "Tumbo"));
        QCOMPARE(q(m_box->pictureError()), QString());
        auto* icon = find<QLabel>(QStringLiteral("ProgramIcon"));
        QVERIFY(icon->hasScaledContents());
        QCOMPARE(icon->pixmap().size(), picture.image.size());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
