// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm3.h"
#include "Controls.h"
#include "JpegDecoder.h"
#include "ModalHelpers.h"
#include "PlayerPictures.h"
#include "RosterFiles.h"
#include "TestPictures.h"
#include "WindowHarness.h"
#include "support/OrdinaryUser.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace tumbo;
using namespace tumbo::test;

namespace {

const QString Roster = QStringLiteral("PlayerNm.Dat");

} // namespace

class TForm3Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;
    QPointer<TForm3> m_dialog;
    std::unique_ptr<QSignalSpy> m_written;

    // The dialog as the program creates it: after the roster file is in place.
    void createDialog()
    {
        m_dialog = m_window->adopt(new TForm3(&m_window->form()));
        m_written = std::make_unique<QSignalSpy>(m_dialog.data(), &TForm3::rosterWritten);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    }
    template <typename T = QWidget> T* control(const char* name)
    {
        return find<T>(m_dialog, QString::fromLatin1(name));
    }
    // Chooses the entry of this row, as a click on it does.
    void choose(int row)
    {
        auto* list = control<QListView>("ListBox1");
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    QStringList listed()
    {
        QStringList texts;
        const QAbstractItemModel* list = control<QListView>("ListBox1")->model();
        for (int row = 0; row < list->rowCount(); ++row)
            texts << list->index(row, 0).data().toString();
        return texts;
    }
    void typeAndPressEnter(const QString& name)
    {
        auto* edit = control<QLineEdit>("Edit1");
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    struct BoxSeen
    {
        QString name; // empty when no box followed
        QString text;
    };

    // Presses Choose Picture and picks `file` in the file dialog, or cancels it when empty; the
    // box that follows, if any, is answered.
    BoxSeen choosePicture(const QString& file)
    {
        BoxSeen seen;
        bool took = true;
        WhenModalOpens chooser(WhenModalOpens::a<QFileDialog>(), [&file, &took](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed in, as selectFile() leaves a field that has the focus alone.
            find<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->setText(file);
            // As its Open button does, which checks the file is there.
            static_cast<QDialog*>(dialog)->accept();
            // A dialog that did not take the file is closed, so the test fails instead of
            // waiting for it.
            took = !dialog->isVisible();
            if (!took)
                dialog->reject();
        });
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), [&seen](QWidget* modal) {
            seen = {modal->objectName(), qobject_cast<QMessageBox*>(modal)->text()};
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        click(control("btnChoosePicture"));
        [&] {
            QVERIFY2(chooser.opened(), "the file dialog came up");
            QVERIFY2(took, "the file dialog took the file");
        }();
        return seen;
    }
    // The roster counts the dialog has reported written, once for each Done that wrote.
    QList<std::size_t> reportedRosters()
    {
        QList<std::size_t> counts;
        for (const QList<QVariant>& report : *m_written)
            counts << report.at(0).value<std::size_t>();
        return counts;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<WindowHarness>();
        QVERIFY(m_window->showExposed());
    }
    void cleanup()
    {
        m_written.reset();
        m_window.reset();
    }

    void listsTheRosterAsItWasRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no roster file lists nothing") << QByteArray() << QStringList();
        QTest::newRow("a line of 14 characters is listed as its first 10")
            << QByteArray("Bartholomew Jr\r\n") << QStringList{"Bartholome"};
        QTest::newRow("a name in the roster twice is listed twice")
            << QByteArray("Ann\r\nBob\r\nAnn\r\n") << QStringList{"Ann", "Bob", "Ann"};
        QTest::newRow("a blank line is an empty entry in its place")
            << QByteArray("Ann\r\n\r\nBob") << QStringList{"Ann", "", "Bob"};
        QTest::newRow("lines ended by LF alone are read too")
            << QByteArray("Zoe\nAnn\n") << QStringList{"Zoe", "Ann"};
        QTest::newRow("a Windows-1252 line is listed by its letters, cut to 10")
            << QByteArray("Ren\351e Dupont\r\n\200uro\r\n")
            << QStringList{QString::fromUtf8("Ren\u00E9e Dupo"), QString::fromUtf8("\u20ACuro")};
        QTest::newRow("letters beyond ASCII count as one character each")
            << QByteArray("\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85sa\r\n")
            << QStringList{QString::fromUtf8("\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85")};
    }

    void listsTheRosterAsItWasRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        if (!content.isNull())
            writeFile(Roster, content);
        createDialog();
        QCOMPARE(listed(), names);
        QCOMPARE(readFile(Roster), content);
    }

    void doneWritesTheListAsTyped_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("a new name goes to the end of the list")
            << QStringList{"Ann"} << QStringList{"Zoe", "Ann"} << QByteArray("Zoe\r\nAnn\r\n");
        QTest::newRow("the same name twice gives two entries and two lines")
            << QStringList{"Ann", "Ann"} << QStringList{"Zoe", "Ann", "Ann"}
            << QByteArray("Zoe\r\nAnn\r\nAnn\r\n");
        QTest::newRow("Enter on an empty field adds nothing")
            << QStringList{""} << QStringList{"Zoe"} << QByteArray("Zoe\r\n");
        QTest::newRow("a name of spaces only is added and written unchanged")
            << QStringList{"   "} << QStringList{"Zoe", "   "} << QByteArray("Zoe\r\n   \r\n");
        QTest::newRow("a name is neither trimmed nor compared")
            << QStringList{" zoe "} << QStringList{"Zoe", " zoe "}
            << QByteArray("Zoe\r\n zoe \r\n");
        QTest::newRow("a 12-character name is shown whole and written as 10")
            << QStringList{"Christabella"} << QStringList{"Zoe", "Christabella"}
            << QByteArray("Zoe\r\nChristabel\r\n");
        QTest::newRow("a letter typed with a combining accent is written as one")
            << QStringList{"Rene\u0301"} << QStringList{"Zoe", "Ren\u00E9"}
            << QByteArray("Zoe\r\nRen\xC3\xA9\r\n");
        QTest::newRow("a name typed both ways is one name twice")
            << QStringList{"Rene\u0301", "Ren\u00E9"}
            << QStringList{"Zoe", "Ren\u00E9", "Ren\u00E9"}
            << QByteArray("Zoe\r\nRen\xC3\xA9\r\nRen\xC3\xA9\r\n");
    }

    void doneWritesTheListAsTyped()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, written);
        writeFile(Roster, "Zoe\r\n");
        createDialog();
        for (const QString& name : typed) {
            typeAndPressEnter(name);
            QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
            QCOMPARE(QApplication::focusWidget(), control("Edit1"));
        }
        QCOMPARE(readFile(Roster), QByteArray("Zoe\r\n"));

        QTest::mouseClick(control("btnDone"), Qt::LeftButton);
        QCOMPARE(readFile(Roster), written);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(listed(), names);
        QCOMPARE(reportedRosters(), QList<std::size_t>{static_cast<std::size_t>(names.size())});
    }

    void aRosterOfAHundredThousandNamesIsListedAndWrittenWhole()
    {
        QByteArray content;
        QStringList names;
        for (int n = 0; n < 100'000; ++n) {
            names << QStringLiteral("Player%1").arg(n);
            content += names.back().left(10).toLatin1() + "\r\n";
        }
        writeFile(Roster, content);
        createDialog();
        QCOMPARE(listed().size(), names.size());
        QCOMPARE(listed().last(), QStringLiteral("Player9999"));
        typeAndPressEnter(QStringLiteral("Ann"));
        control<QPushButton>("btnDone")->click();
        QCOMPARE(readFile(Roster), content + "Ann\r\n");
    }

    void aLongNameIsCutOnlyOnceTheRosterIsReadAgain()
    {
        createDialog();
        typeAndPressEnter(QStringLiteral("Christabella"));
        control<QPushButton>("btnDone")->click();
        QCOMPARE(listed(), QStringList{"Christabella"});

        // The next run of the program reads the roster afresh.
        delete m_dialog;
        createDialog();
        QCOMPARE(listed(), QStringList{"Christabel"});
    }

    void theCloseBoxWritesNothingAndKeepsTheNames()
    {
        createDialog();
        typeAndPressEnter(QStringLiteral("Ann"));
        QVERIFY(m_dialog->close());
        QVERIFY(!QFile::exists(Roster));
        QVERIFY(m_written->isEmpty());

        m_dialog->show();
        QCOMPARE(listed(), QStringList{"Ann"});
        control<QPushButton>("btnDone")->click();
        QCOMPARE(readFile(Roster), QByteArray("Ann\r\n"));
    }

    void aFailedWriteKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("error");
        QTest::newRow("a directory stands where the roster goes")
            << "directory"
            << "Cannot write \"PlayerNm.Dat\": Is a directory";
        QTest::newRow("the roster is a link to a full disk")
            << "/dev/full"
            << "Cannot write \"PlayerNm.Dat\": it is a symbolic link, and the game writes no "
               "file through a link";
    }

    void aFailedWriteKeepsTheDialogOpen()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, error);
        createDialog();
        typeAndPressEnter(QStringLiteral("Ann"));
        if (blocker == QLatin1String("directory"))
            QVERIFY(QDir().mkdir(Roster));
        else
            QVERIFY(QFile::link(blocker, Roster));

        QString reported;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        control<QPushButton>("btnDone")->click();
        QVERIFY(box.opened());
        QCOMPARE(reported, error);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_written->isEmpty());
        QCOMPARE(listed(), QStringList{"Ann"});
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{Roster});
    }

    void aNameNoPersonMayTakeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a path out of the directory") << "../Ann"
                                                     << "path separator";
        QTest::newRow("a folder and a name") << "pics/Ann"
                                             << "path separator";
        QTest::newRow("a backslash") << "Ann\\Bob"
                                     << "path separator";
        QTest::newRow("the directory itself") << "."
                                              << "cannot be used as a file name";
        QTest::newRow("the parent directory") << ".."
                                              << "cannot be used as a file name";
        QTest::newRow("a control character") << "Ann\tBob"
                                             << "control character";
        QTest::newRow("a control character beyond ASCII")
            << QString::fromUtf8("Ann\u0085Bob") << "control character";
        QTest::newRow("a computer player's") << "Maven"
                                             << "is the name of a computer player";
        QTest::newRow("a computer player's in other letters") << "cUBBY"
                                                              << "is the name of a computer player";
    }

    void aNameNoPersonMayTakeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        writeFile(Roster, "Zoe\r\n");
        createDialog();
        QString reported;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        typeAndPressEnter(typed);
        QVERIFY(box.opened());
        QVERIFY2(reported.contains(reason), qPrintable(reported));
        QVERIFY2(reported.contains(typed), qPrintable(reported));
        QCOMPARE(listed(), QStringList{"Zoe"});
        QCOMPARE(control<QLineEdit>("Edit1")->text(), typed);

        control<QPushButton>("btnDone")->click();
        QCOMPARE(readFile(Roster), QByteArray("Zoe\r\n"));
    }

    void aRosterThatCannotBeReadIsReported()
    {
        QVERIFY(QDir().mkdir(Roster));
        QString reported;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        createDialog();
        QVERIFY(box.opened());
        QCOMPARE(reported, QStringLiteral("Cannot read \"PlayerNm.Dat\": Is a directory"));
        QCOMPARE(listed(), QStringList());
    }

    void aRewriteCutShortLeavesNothingOnceTheDialogIsMade()
    {
        writeFile(Roster, "Zoe\r\n");
        writeFile(Roster + QStringLiteral(".Ab12Cd"), "Zoe\r\nAn");
        createDialog();
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{Roster});
        QCOMPARE(listed(), QStringList{"Zoe"});
    }

    void aWindows1252RosterIsWrittenBackInUtf8()
    {
        writeFile(Roster, "Ren\xE9\r\n");
        createDialog();
        QCOMPARE(listed(), QStringList{QString::fromUtf8("Ren\xC3\xA9")});
        typeAndPressEnter(QStringLiteral("Ann"));
        control<QPushButton>("btnDone")->click();
        QCOMPARE(readFile(Roster), QByteArray("Ren\xC3\xA9\r\nAnn\r\n"));
    }

    // Cases that need a file the writer may not change; root may change any.
    void aRefusedWriteKeepsTheOldRoster_data()
    {
        QTest::addColumn<bool>("readOnlyDirectory");
        QTest::newRow("the roster itself is read-only") << false;
        QTest::newRow("the working directory is read-only") << true;
    }

    void aRefusedWriteKeepsTheOldRoster()
    {
        QFETCH(bool, readOnlyDirectory);
        if (runningAsRoot())
            QSKIP(RootIsNotRefused);
        writeFile(Roster, "Zoe\r\n");
        createDialog();
        typeAndPressEnter(QStringLiteral("Ann"));
        const QString blocked = readOnlyDirectory ? QDir::currentPath() : Roster;
        QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner));

        QString reported;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        control<QPushButton>("btnDone")->click();
        QVERIFY(box.opened());
        QVERIFY(
            QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(reported, QStringLiteral("Cannot write \"PlayerNm.Dat\": Permission denied"));
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_written->isEmpty());
        QCOMPARE(readFile(Roster), QByteArray("Zoe\r\n"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{Roster});
    }

    // Writing the list over a roster nobody could read would replace names nobody has seen.
    void aRosterThatCouldNotBeReadIsNeverWrittenOver_data()
    {
        QTest::addColumn<bool>("unreadableFile");
        QTest::addColumn<QString>("error");
        QTest::newRow("a directory stood where the roster goes")
            << false << "Cannot read \"PlayerNm.Dat\": Is a directory";
        QTest::newRow("nobody could read the roster")
            << true << "Cannot read \"PlayerNm.Dat\": Permission denied";
    }

    void aRosterThatCouldNotBeReadIsNeverWrittenOver()
    {
        QFETCH(bool, unreadableFile);
        QFETCH(QString, error);
        if (unreadableFile && runningAsRoot())
            QSKIP(RootIsNotRefused);
        if (unreadableFile) {
            writeFile(Roster, "Zoe\r\n");
            QVERIFY(QFile::setPermissions(Roster, QFile::WriteOwner));
        } else {
            QVERIFY(QDir().mkdir(Roster));
        }
        QStringList reported;
        {
            QString text;
            WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(text));
            createDialog();
            QVERIFY(box.opened());
            reported << text;
        }
        typeAndPressEnter(QStringLiteral("Ann"));
        {
            QString text;
            WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(text));
            control<QPushButton>("btnDone")->click();
            QVERIFY(box.opened());
            reported << text;
        }
        QCOMPARE(reported, (QStringList{error, error}));
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_written->isEmpty());

        // Once the roster can be read, Done puts its names before the ones added here.
        if (unreadableFile) {
            QVERIFY(QFile::setPermissions(Roster, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            QVERIFY(QDir().rmdir(Roster));
            writeFile(Roster, "Zoe\r\n");
        }
        QCOMPARE(readFile(Roster), QByteArray("Zoe\r\n"));
        control<QPushButton>("btnDone")->click();
        QCOMPARE(readFile(Roster), QByteArray("Zoe\r\nAnn\r\n"));
        QCOMPARE(listed(), (QStringList{"Zoe", "Ann"}));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(reportedRosters(), QList<std::size_t>{2});
    }

    void controlSitsWhereTheDialogPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "label1" << QRect(65, 33, 300, 33) << "Add Tumbo Player Names";
        QTest::newRow("how to add")
            << "Label2" << QRect(182, 82, 163, 80)
            << "Enter the name to add below, and then press the \"Add  this player\" button. ";
        QTest::newRow("list heading") << "Label3" << QRect(59, 98, 79, 13) << "Player Name File";
        QTest::newRow("list") << "ListBox1" << QRect(52, 111, 98, 130) << "";
        QTest::newRow("name field") << "Edit1" << QRect(189, 163, 156, 21) << "";
        QTest::newRow("add button")
            << "btnAddPlayerName" << QRect(202, 195, 117, 20) << "&Add This Player";
        QTest::newRow("done button") << "btnDone" << QRect(202, 234, 117, 20) << "I am &Done";
        QTest::newRow("picture button")
            << "btnChoosePicture" << QRect(41, 248, 120, 20) << "Choose &Picture...";
    }

    void controlSitsWhereTheDialogPutsIt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        createDialog();
        QWidget* widget = find(m_dialog, name);
        QCOMPARE(widget->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), text);
        else
            QVERIFY2(!widget->accessibleName().isEmpty(), "a screen reader can name it");
    }

    void choosePictureIsForTheChosenName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("no name chosen") << -1 << false << "Choose Picture";
        QTest::newRow("a name chosen") << 1 << true << "Choose Picture for Bob";
        QTest::newRow("a long name, for the seat it gets")
            << 2 << true << "Choose Picture for Bartholome";
        QTest::newRow("a roster line that names no file") << 3 << false << "Choose Picture";
    }

    void choosePictureIsForTheChosenName()
    {
        QFETCH(int, row);
        QFETCH(bool, enabled);
        QFETCH(QString, spoken);
        writeFile(Roster, "Ann\r\nBob\r\nBartholomew\r\n../Eve\r\n");
        createDialog();
        choose(row);
        QCOMPARE(control("btnChoosePicture")->isEnabled(), enabled);
        QCOMPARE(control("btnChoosePicture")->accessibleName(), spoken);
    }

    void choosePictureMakesThePlayersPicture_data()
    {
        QTest::addColumn<QString>("typed");     // added to the roster, then chosen in the list
        QTest::addColumn<QByteArray>("source"); // the chosen file's content
        QTest::addColumn<QString>("picture");   // the player's picture file
        QTest::addColumn<QString>("box");       // the box that follows
        QTest::addColumn<QString>("text");      // its text, with <source> and <folder>
        QTest::addColumn<bool>("linked");       // the old picture a link to a file elsewhere
        QTest::addColumn<bool>("replaced");     // whether the old picture gave way
        QImage red(300, 200, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QByteArray png = encodedPicture(red, "PNG");
        QTest::newRow("a PNG becomes the player's JPEG picture")
            << "Ann" << png << "Ann.jpg"
            << "PictureSavedBox"
            << "Ann's picture is now Ann.jpg in <folder>." << false << true;
        QTest::newRow("a long name's picture is that of the name its seat gets")
            << "Christabella" << png << "Christabel.jpg"
            << "PictureSavedBox"
            << "Christabel's picture is now Christabel.jpg in <folder>." << false << true;
        QTest::newRow("a broken file is refused and the old picture stays")
            << "Ann" << QByteArray("no picture at all") << "Ann.jpg"
            << "PictureRefusedBox"
            << "The picture \"<source>\" cannot be used: Unsupported image format" << false
            << false;
        QTest::newRow("a picture that is a link is not written through")
            << "Ann" << png << "Ann.jpg"
            << "ErrorBox"
            << "Cannot write \"Ann.jpg\": it is a symbolic link, and the game writes no file "
               "through a link"
            << true << false;
    }

    void choosePictureMakesThePlayersPicture()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, source);
        QFETCH(QString, picture);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, linked);
        QFETCH(bool, replaced);
        // Pictures come from a folder of their own, not from the game's.
        QTemporaryDir pictures;
        const QString chosen = pictures.filePath(QStringLiteral("holiday.png"));
        writeFile(chosen, source);
        givePicture(QFileInfo(picture).completeBaseName());
        if (linked) {
            QVERIFY(QFile::rename(picture, pictures.filePath(QStringLiteral("elsewhere.jpg"))));
            QVERIFY(QFile::link(pictures.filePath(QStringLiteral("elsewhere.jpg")), picture));
        }
        const QByteArray old = readFile(picture);
        createDialog();
        typeAndPressEnter(typed);
        choose(0);

        const BoxSeen seen = choosePicture(chosen);
        QCOMPARE(seen.name, box);
        QCOMPARE(seen.text,
                 QString(text)
                     .replace(QStringLiteral("<source>"), chosen)
                     .replace(QStringLiteral("<folder>"), QDir::current().canonicalPath()));
        if (replaced) {
            const JpegResult made = decodeJpegFile(picture);
            QVERIFY2(made.ok(), made.error.c_str());
            QCOMPARE(made.image.size(), PlayerPictureFrame * ChosenPictureScale);
            QVERIFY(made.image.pixelColor(made.image.rect().center()).red() > 200);
        } else {
            QCOMPARE(readFile(picture), old);
        }
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{picture});
        QVERIFY2(!QFile::exists(Roster), "the roster waits for Done");
    }

    void aCancelledChoiceWritesNothing()
    {
        writeFile(Roster, "Ann\r\n");
        createDialog();
        choose(0);
        QCOMPARE(choosePicture(QString()).name, QString());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{Roster});
    }

    void dialogIsAFixedRedWindowThatOpensReadyToType()
    {
        createDialog();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Add Tumbo Player Names"));
        QCOMPARE(m_dialog->size(), QSize(436, 279));
        QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
        QCOMPARE(TForm3::designColor(), QColor(255, 0, 0));
        QVERIFY(control<QPushButton>("btnAddPlayerName")->isDefault());
        QCOMPARE(QApplication::focusWidget(), control("Edit1"));
        control("ListBox1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("Edit1"));
    }

    void namesAreAddedAndWrittenWithTheKeyboardAlone()
    {
        createDialog();
        // The letters of the buttons work in the active window.
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
        for (const char* name : {"Dee", "Eve"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(listed(), (QStringList{"Dee", "Eve"}));
        // A button's letter presses it as a click would, a moment later.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(readFile(Roster), QByteArray("Dee\r\nEve\r\n"));
        QVERIFY(!m_dialog->isVisible());
    }
};

QTEST_MAIN(TForm3Test)
#include "TForm3Test.moc"
