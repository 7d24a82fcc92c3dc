// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <deque>
#include <functional>

namespace tumbo::test {

// The modal windows the story expects, each answered as it comes up, in order. One that never
// comes, one that nobody expected, or an answer that leaves its window open fails the test
// instead of hanging it.
class ModalAnswers
{
public:
    using Answer = std::function<void(QWidget*)>;

    ModalAnswers()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }

    void expect(const QString& name, Answer answer)
    {
        if (m_expected.empty())
            m_frontDeadline.setRemainingTime(WaitForModalMs);
        m_expected.push_back({name, std::move(answer)});
    }

    // Waits until every expected window has come and gone; false when any guard ran out.
    bool settled()
    {
        const bool quiet = QTest::qWaitFor(
            [this] {
                return m_expected.empty() && m_answering.isEmpty() &&
                       QApplication::activeModalWidget() == nullptr;
            },
            2 * WaitForModalMs);
        return quiet && m_failures.isEmpty();
    }

    const QStringList& failures() const { return m_failures; }

private:
    static constexpr int WaitForModalMs = 15000;
    static constexpr int UnexpectedModalMs = 3000;

    struct Expected
    {
        QString name;
        Answer answer;
    };

    static void shut(QWidget* window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    static QString describe(QWidget* window)
    {
        const auto* box = qobject_cast<QMessageBox*>(window);
        return window->objectName() + (box != nullptr ? QStringLiteral(": ") + box->text() : "");
    }

    void poll()
    {
        m_answering.removeAll(nullptr);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && m_answering.contains(modal))
            return;
        if (!m_expected.empty()) {
            if (modal != nullptr && modal->objectName() == m_expected.front().name) {
                answer(modal);
                return;
            }
            if (m_frontDeadline.hasExpired()) {
                m_failures << QStringLiteral("no %1 came up").arg(m_expected.front().name);
                popFront();
            }
        }
        if (modal == nullptr || modal != m_unexpected) {
            m_unexpected = modal;
            m_unexpectedDeadline.setRemainingTime(UnexpectedModalMs);
        } else if (m_unexpectedDeadline.hasExpired()) {
            m_failures << QStringLiteral("unexpected %1").arg(describe(modal));
            shut(modal);
        }
    }

    void answer(QWidget* modal)
    {
        const Expected expected = m_expected.front();
        popFront();
        const QPointer<QWidget> window(modal);
        m_answering << window;
        // Answered from a timer of its own: an answer that opens another modal window waits
        // in that window's event loop, and this poll must go on meanwhile.
        QTimer::singleShot(0, &m_poll, [this, window, expected] {
            if (window)
                expected.answer(window);
            if (window && window->isVisible()) {
                m_failures << QStringLiteral("%1 was left open").arg(expected.name);
                shut(window);
            }
            m_answering.removeAll(window);
        });
    }

    void popFront()
    {
        m_expected.pop_front();
        m_frontDeadline.setRemainingTime(WaitForModalMs);
    }

    QTimer m_poll;
    std::deque<Expected> m_expected;
    QDeadlineTimer m_frontDeadline;
    QList<QPointer<QWidget>> m_answering;
    QPointer<QWidget> m_unexpected;
    QDeadlineTimer m_unexpectedDeadline;
    QStringList m_failures;
};

} // namespace tumbo::test
