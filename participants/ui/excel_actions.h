#pragma once

#include "data_store/ordnung.h"

struct Desk;
class QWidget;

// What the "EXCEL" buttons of the participant window do.

/// Opens the list that goes with the printout of this order.
void write_excel_list(QWidget* parent, const Arbeitsordner& ordner, Ordnung ordnung);

/// Asks, and then saves the workbook of long names for certificates.
void write_certificate_names(QWidget* parent, const Desk& desk);
