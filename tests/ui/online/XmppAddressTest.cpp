// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppAddress.h"

#include <QtTest>

using namespace tumbo;

Q_DECLARE_METATYPE(tumbo::AddressFault)

class XmppAddressTest : public QObject
{
    Q_OBJECT

private slots:
    void eachAddressIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<AddressFault>("fault");
        const QString longName(XmppAddress::NameMaxBytes, QLatin1Char('a'));
        const QString label(XmppAddress::ServerLabelMaxLength, QLatin1Char('b'));
        // Four labels of 63 and their dots: 255 characters, two more than a server's name.
        const QString longServer = QStringList{label, label, label, label}.join('.');
        const auto row = [](const char* name, const QString& typed, AddressFault fault) {
            QTest::newRow(name) << typed << fault;
        };
        row("plain", "ann@example.org", AddressFault::None);
        row("spaces around are dropped", "  ann@example.org\t", AddressFault::None);
        row("a single-label server", "ann@localhost", AddressFault::None);
        row("a server by its number", "ann@127.0.0.1", AddressFault::None);
        row("letters of any language", QString::fromUtf8("jürgen@bücher.example"),
            AddressFault::None);
        row("dots, plus and hyphens in the name", "ann.b+tumbo-1@ex-ample.org", AddressFault::None);
        row("the longest name", longName + "@example.org", AddressFault::None);
        row("the longest server label", "ann@" + label + ".org", AddressFault::None);
        row("nothing", "", AddressFault::Empty);
        row("only spaces", "   ", AddressFault::Empty);
        row("a space inside", "ann smith@example.org", AddressFault::Spaces);
        row("a line break inside", "ann@exam\nple.org", AddressFault::Spaces);
        row("an invisible character", QString::fromUtf8("ann\u200b@example.org"),
            AddressFault::Spaces);
        row("a device's address", "ann@example.org/laptop", AddressFault::Resource);
        row("no @", "example.org", AddressFault::NoAt);
        row("two @", "ann@bob@example.org", AddressFault::TwoAts);
        row("no name", "@example.org", AddressFault::NoName);
        row("a name one byte too long", longName + "a@example.org", AddressFault::NameTooLong);
        row("a name too long in bytes, not in letters",
            QString(XmppAddress::NameMaxBytes / 2 + 1, QChar(0xfc)) + "@example.org",
            AddressFault::NameTooLong);
        row("a quote in the name", "an\"n@example.org", AddressFault::NameForbidden);
        row("a colon in the name", "ann:b@example.org", AddressFault::NameForbidden);
        row("an angle bracket in the name", "<ann>@example.org", AddressFault::NameForbidden);
        row("no server", "ann@", AddressFault::NoServer);
        row("a server too long", "ann@" + longServer, AddressFault::ServerTooLong);
        row("a label too long", "ann@" + label + "b.org", AddressFault::ServerForbidden);
        row("two dots in a row", "ann@example..org", AddressFault::ServerForbidden);
        row("a dot at the end", "ann@example.org.", AddressFault::ServerForbidden);
        row("a hyphen starting a label", "ann@-example.org", AddressFault::ServerForbidden);
        row("an underscore in the server", "ann@ex_ample.org", AddressFault::ServerForbidden);
        row("a bracketed server", "ann@[::1]", AddressFault::ServerForbidden);
    }

    void eachAddressIsCheckedBeforeUse()
    {
        QFETCH(QString, typed);
        QFETCH(AddressFault, fault);
        QCOMPARE(XmppAddress::fault(XmppAddress::cleaned(typed)), fault);
        // Every fault is told in a sentence of its own; a good address needs none.
        QCOMPARE(XmppAddress::faultText(fault).isEmpty(), fault == AddressFault::None);
    }

    void anAccountIsTheSameWhateverItsLetterCase()
    {
        QVERIFY(XmppAddress::sameAccount("Ann@Example.org", "ann@example.ORG"));
        QVERIFY(!XmppAddress::sameAccount("ann@example.org", "anna@example.org"));
    }
};

QTEST_APPLESS_MAIN(XmppAddressTest)
#include "XmppAddressTest.moc"
