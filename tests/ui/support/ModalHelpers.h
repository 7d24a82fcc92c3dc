// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tumbo::test {

// Answers the next modal window that matches, once it is up; a box that never
// opens leaves nothing behind, since the answer goes when it goes out of scope.
class WhenModalOpens
{
public:
    using Matches = std::function<bool(QWidget*)>;
    using Answer = std::function<void(QWidget*)>;

    WhenModalOpens(Matches matches, Answer answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, matches, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !matches(modal))
                return;
            m_timer.stop();
            m_opened = true;
            answer(modal);
        });
        m_timer.start(10);
    }
    bool opened() const { return m_opened; }

    template <typename T> static Matches a()
    {
        return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
    }
    // For an answer that checks for itself what came up.
    static Matches any()
    {
        return [](QWidget*) { return true; };
    }

private:
    QTimer m_timer;
    bool m_opened = false;
};

// Answers a message box by keeping its text in `text` and accepting it.
inline WhenModalOpens::Answer keepTextAndAccept(QString& text)
{
    return [&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        box->accept();
    };
}

} // namespace tumbo::test
