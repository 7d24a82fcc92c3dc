// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayConnection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace tumbo {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The toolkit's messages while it connects, held until it is known whether it could.
QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, QByteArray(context.category), text});
        return;
    }
    // The toolkit aborts after a fatal message, so the program ends here, in its own words.
    const QByteArray line =
        QCoreApplication::translate(
            "tumbo::DisplayConnection",
            "tumbo: no display to open the game's window on (DISPLAY or WAYLAND_DISPLAY)")
            .toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
    return application;
}

} // namespace tumbo
