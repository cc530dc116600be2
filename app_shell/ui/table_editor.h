#pragma once

#include "platform_adapters/ui/window.h"

class Arbeitsordner;
class Button;
class QLabel;
class RawGrid;
class RawTableModel;

/// `korr_hand`, for repairs that no other window offers: it changes any field of one table and brings
/// nothing else into line.
class TableEditor : public Window {
    Q_OBJECT

public:
    /// `tables` is the name of the table to show, or "Gruppen" to offer those of the click-TT exchange.
    /// Throws when the named table can't be read.
    TableEditor(const Arbeitsordner& ordner, const QString& tables, QWidget* parent);

protected:
    void close_box_pressed() override;

private:
    void set_up_grid();
    QWidget* make_bar(QWidget* table_choice);
    QWidget* make_table_choice();

    void show_table(const QString& name);
    void choose_table(const QString& name);
    void enable_buttons();
    void pack();
    void insert_blank(int row);
    void go_to(int row);

    const Arbeitsordner& ordner_;
    RawTableModel* model_;
    QLabel* title_;
    QLabel* reason_; ///< Why the open cell's value was not stored.
    RawGrid* grid_;
    Button* pack_;
    Button* append_;
    Button* insert_;
};
