#pragma once

#include "data_store/altersklasse.h"
#include "platform_adapters/ui/list_view.h"

struct Desk;

/// The classes with their current rounds. A double click or Enter steps a class back by one round.
class RoundResetList : public ListView {
public:
    explicit RoundResetList(const Desk& desk);

    /// Shows the list, if there is a class.
    void open();

    void dismiss();

private:
    void fill();
    void step_back(int row);

    const Desk& desk_;
    std::vector<Altersklasse> ArrRu_loeschen_;
};
