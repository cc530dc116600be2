#pragma once

#include "data_store/teilnehmer.h"
#include "platform_adapters/ui/window.h"

class Arbeitsordner;
class QCheckBox;
class QComboBox;
class TwoListBox;

/// `fld_list_1excel`: sends participants to Excel with the fields and the order that the user chooses.
class FieldExportWindow : public Window {
public:
    /// `listed` are the participants that the participant list shows, in its order.
    FieldExportWindow(const Arbeitsordner& ordner, std::vector<Teilnehmer> listed, QWidget* parent);

private:
    void offer_fields();
    void export_fields();

    const Arbeitsordner& ordner_;
    std::vector<Teilnehmer> listed_;
    TwoListBox* fields_;
    QComboBox* order_;
    QCheckBox* centred_;
    QCheckBox* grid_lines_;
};
