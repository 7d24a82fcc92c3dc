// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include "LazyDialog.h"

#include <QColor>

#include <cstddef>
#include <string>
#include <vector>

class QLineEdit;
class QListView;
class QPushButton;

namespace tumbo {

class RosterListModel;

// The Add Players dialog. Its list is the roster for the whole run: read from
// the file once, only ever added to, and written back whole by Done.
class TForm3 : public LazyDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent);

    static QColor designColor();

    // The listed names in roster order, each whole as it was typed or read.
    std::vector<std::string> names() const;

    void btnAddPlayerNameClick();
    void btnDoneClick();
    // Asks for a picture file and makes it the picture of the name chosen in the list.
    void btnChoosePictureClick();

signals:
    // Done has written the roster file, which now holds this many names; the dialog closes next.
    void rosterWritten(std::size_t names);

protected:
    void buildControls() override;

private:
    void FormCreate();
    bool readRosterIntoList();
    void showError(const Failure& failure);
    // The name the chosen entry gives a seat, and so its picture; empty when no entry is
    // chosen or its name names no file.
    std::string chosenPlayer() const;
    void updateChoosePicture();

    // False while the roster file has not been read: writing the list then would replace names
    // nobody has seen.
    bool m_rosterRead = false;
    RosterListModel* m_names;
    // The controls, once the dialog has been shown.
    QListView* m_listBox1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_btnAddPlayerName = nullptr;
    QPushButton* m_btnDone = nullptr;
    QPushButton* m_btnChoosePicture = nullptr;
    // Where the next choice of a picture starts: where the last one was found.
    QString m_pictureFolder;
};

} // namespace tumbo
