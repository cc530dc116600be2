#pragma once

#include "data_store/ordnung.h"
#include "platform_adapters/ui/list_view.h"

class Teilnehmerliste;

/// Shows a `Teilnehmerliste`: its rows with their deletion marks, its order, its filter and its current row.
class ParticipantGrid : public ListView {
    Q_OBJECT

public:
    enum Column { lfd_nr, name, verein, geb_jahr, ak, ttr, fehlt };

    explicit ParticipantGrid(const Teilnehmerliste& liste);

    /// Has to follow every change of the list's rows.
    void show_rows();

    /// The rows of one page.
    int mSkip() const { return mSkip_; }

signals:
    void order_chosen(Ordnung ordnung);
    void page_size_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVariant cell(int row, int column, int role) const;

    const Teilnehmerliste& liste_;
    int mSkip_ = 7;
};
