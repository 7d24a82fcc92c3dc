#pragma once

#include "BoardRow.h"
#include "OneBased.h"

#include <QColor>
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace tumbo {

class TForm1;

// The Pick Players dialog: one box per seat. The boxes gather the roster's
// names over the whole run and keep their choices from one pick to the next.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

    static QColor designColor();

    // Offers each name in every box that has no entry exactly like it.
    void addNames(const std::vector<std::string>& names);

    void btnExitClick();
    // box is 1..MaxSeats
    void ComboBoxKeyDown(int box, int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void offerNames(QComboBox* combo, const std::vector<std::string>& names);
    std::string shownName(int box) const;
    void reportMissingPictures(const std::vector<std::string>& seated);

    TForm1& m_form1;
    OneBased<QComboBox*, MaxSeats> m_boxes;
    QPushButton* m_btnExit = nullptr;
};

} // namespace tumbo
