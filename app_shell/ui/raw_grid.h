#pragma once

#include <QPointer>
#include <QTableView>

class QLabel;

/// The table editor's grid. A cell whose typed value was refused stays open with the typed text, and the
/// reason shows beside it, until the value is mended or Esc leaves the cell.
class RawGrid : public QTableView {
    Q_OBJECT

public:
    explicit RawGrid(QLabel* reason);

    /// Called while the open cell's value is being stored.
    void refuse(const QString& reason);

    [[nodiscard]] bool holds_refused_cell() const { return !refused_cell_.isNull(); }

    void reset() override;

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QLabel* reason_;
    bool refused_ = false; ///< By the value just being stored.
    QPointer<QWidget> refused_cell_;
};
