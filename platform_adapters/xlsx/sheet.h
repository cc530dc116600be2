#pragma once

#include <QString>

#include <compare>
#include <map>
#include <optional>
#include <variant>
#include <vector>

/// Workbooks of one sheet. An export describes the sheet as a value, and workbook.h makes a file of it.
namespace xlsx {

/// Columns count from 0 and are written by their letters; rows count from 1, as the user sees them.
enum Column : int { A, B, C, D, E, F, G, H, I, J, K, L, T = 19, Z = 25, AL = 37 };

struct Place {
    int column = A;
    int row = 1;
};

/// From the top left to the bottom right cell, both included.
struct Range {
    Place from;
    Place to;
};

enum class Line { none, hair, thin, medium };
enum class Font { standard, wingdings };

/// 0xRRGGBB, or nothing for no fill.
using Colour = std::optional<unsigned>;

struct Style {
    static constexpr int standard_size = 11;

    int size = standard_size;
    bool bold = false;
    bool italic = false;
    bool centred = false;
    Font font = Font::standard;
    Colour fill;
    Line right = Line::none;
    Line bottom = Line::none;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 finds a literal 0 inside the defaulted comparison.
    auto operator<=>(const Style&) const = default;
};

/// A text stays a text, whatever it looks like: it never becomes a formula, a number or a time.
using Value = std::variant<QString, int>;

struct Cell {
    Value value;
    Style style;
};

/// In inches.
struct Margins {
    double left = 0, right = 0, top = 0, bottom = 0;
};

/// The frame of a sheet that is meant for printing. It always has the date at the top right of each page
/// and the page number at the bottom right.
struct Page {
    QString heading; ///< Plain text in front of the date.
    bool landscape = false;
    bool centred = true;
    bool grid_lines = false;
    std::optional<Margins> margins;
};

class Sheet {
public:
    explicit Sheet(std::optional<Page> page = {}) : page_(std::move(page)) {}

    void put(Place place, Value value, const Style& style = {});

    /// These keep the rest of each cell's style, so they come after `put`.
    void set_size(Range range, int size);
    void set_bold(Range range);
    void line_right(Range range, Line line);
    void line_under(Range range, Line line);

    /// Draws the lines of a block whose first row is its title and whose second holds its headings.
    void frame_block(Range block);

    void set_height(int row, double points) { heights_[row] = points; }

    /// Makes each column as wide as its cells within the range need just now. An empty one stays as it is.
    void fit_columns(Range range);

    const std::optional<Page>& page() const { return page_; }
    const std::vector<std::vector<Cell>>& rows() const { return rows_; }
    int last_row() const { return static_cast<int>(rows_.size()); }
    const std::map<int, double>& heights() const { return heights_; }

    /// By column, in digits of the standard font.
    const std::map<int, double>& widths() const { return widths_; }

private:
    Cell& at(Place place);

    template <class Change>
    void restyle(Range range, Change change);

    std::optional<Page> page_;
    std::vector<std::vector<Cell>> rows_;
    std::map<int, double> heights_;
    std::map<int, double> widths_;
};

} // namespace xlsx
