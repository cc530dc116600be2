#pragma once

class Arbeitsordner;
class QWidget;

/// The five buttons that preview the check lists of the last upload.
QWidget* make_check_list_buttons(const Arbeitsordner& ordner);
