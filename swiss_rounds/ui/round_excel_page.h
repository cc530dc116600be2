#pragma once

#include "swiss_rounds/ui/task_page.h"

class Arbeitsordner;
class TwoListBox;

/// `Page6`: sends the current round of the chosen classes to Excel.
class RoundExcelPage : public TaskPage {
public:
    explicit RoundExcelPage(const Arbeitsordner& ordner);

    void enter() override;

private:
    void export_games();

    const Arbeitsordner& ordner_;
    TwoListBox* classes_;
};
