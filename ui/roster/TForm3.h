#pragma once

#include <QColor>
#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tumbo {

class TForm1;

// The Add Players dialog. Its list is the roster for the whole run: read from
// the file once, only ever added to, and written back whole by Done.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(TForm1& form1);

    static QColor designColor();

    // The listed names in roster order, each whole as it was typed or read.
    std::vector<std::string> names() const;

    void btnAddPlayerNameClick();
    void btnDoneClick();

private:
    void FormCreate();
    bool readRosterIntoList();
    void appendName(const std::string& name);

    TForm1& m_form1;
    // False while the roster file has not been read: writing the list then would replace names
    // nobody has seen.
    bool m_rosterRead = false;
    QListWidget* m_listBox1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_btnAddPlayerName = nullptr;
    QPushButton* m_btnDone = nullptr;
};

} // namespace tumbo
