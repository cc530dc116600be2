#include "app_shell/ui/raw_grid.h"

#include <QLabel>

RawGrid::RawGrid(QLabel* reason) : reason_(reason)
{
    setObjectName("Grid1");
}

void RawGrid::refuse(const QString& reason)
{
    refused_ = true;
    reason_->setText(reason.simplified());
}

void RawGrid::commitData(QWidget* editor)
{
    refused_ = false;
    QTableView::commitData(editor);
}

void RawGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (std::exchange(refused_, false) && hint != QAbstractItemDelegate::RevertModelCache) {
        // A click elsewhere may have moved the current cell already.
        setCurrentIndex(indexAt(editor->geometry().center()));
        refused_cell_ = editor;
        editor->setFocus();
        return;
    }
    refused_cell_.clear();
    reason_->clear();
    QTableView::closeEditor(editor, hint);
}

void RawGrid::reset()
{
    // A table shown anew takes its open cells with it.
    refused_cell_.clear();
    reason_->clear();
    QTableView::reset();
}
