#pragma once

#include "data_store/ordnung.h"
#include "platform_adapters/ui/report/print_toggles.h"

#include <QFrame>

/// The buttons for the participant lists on paper and in Excel, a pair for each order.
class PrintGroup : public QFrame {
    Q_OBJECT

public:
    PrintGroup();

    report::Output output() const { return toggles_.output(); }

signals:
    /// The order is one of `verein`, `ak`, `name`, `ttr` and `unsortiert`.
    void print_requested(Ordnung ordnung);
    void excel_requested(Ordnung ordnung);

    void certificate_names_requested();

private:
    QLayout* make_pair(Ordnung ordnung, Button* print, Button* excel);

    report::PrintToggles toggles_;
};
