#pragma once

#include "data_store/ordnung.h"

#include <QFrame>

class Button;

/// The buttons for the participant lists on paper and in Excel, a pair for each order.
class PrintGroup : public QFrame {
    Q_OBJECT

public:
    PrintGroup();

    /// Printing from the preview asks for the printer first.
    bool with_printer_dialog() const;

signals:
    /// The order is one of `verein`, `ak`, `name`, `ttr` and `unsortiert`.
    void print_requested(Ordnung ordnung);
    void excel_requested(Ordnung ordnung);

    void certificate_names_requested();

private:
    QLayout* make_pair(Ordnung ordnung, Button* print, Button* excel);
    void show_printer_choice(bool on);

    Button* printer_choice_;
};
