#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

namespace engine {

namespace {

constexpr int kCell = DrawList::kCellPixels;
static_assert(kCell == 16, "a row of a cell is 16 bits, four rows a word");

// Which pixels of the screen something drawn later covers, kept cell by cell: a row of a
// cell is a mask of 16 bits, and a cell is covered once all its pixels are, by one
// rectangle or by several side by side (the tiles of the ground). Which cells are covered is
// kept apart, a bit a cell, so that looking for the uncovered ones reads little memory, and
// so is which cells are partly covered: a cell's mask is cleared when first touched in a
// frame, not every frame (a phone's screen has 12,000 cells).
class Coverage {
  public:
    Coverage(const SDL_Rect& screen, DrawList::CoverageCells& cells)
        : columns_((screen.w + kCell - 1) / kCell),
          rows_((screen.h + kCell - 1) / kCell),
          words_((columns_ + kBits - 1) / kBits),
          cells_(cells) {
        cells_.masks.resize(static_cast<std::size_t>(columns_ * rows_));
        cells_.covered.assign(static_cast<std::size_t>(words_ * rows_), 0);
        cells_.partial.assign(static_cast<std::size_t>(words_ * rows_), 0);
        // Pixels past the screen's edge count as covered.
        Cover({screen.w, 0, columns_ * kCell - screen.w, rows_ * kCell});
        Cover({0, screen.h, columns_ * kCell, rows_ * kCell - screen.h});
    }

    // Marks the pixels of `rect` (on the screen) covered: the cells it spans wholly a word
    // at a time, the cells at its edges through their masks.
    void Cover(const SDL_Rect& rect) {
        if (rect.w <= 0 || rect.h <= 0) return;
        const int right = rect.x + rect.w, bottom = rect.y + rect.h;
        const int firstColumn = rect.x / kCell, lastColumn = (right - 1) / kCell;
        const int wholeFirst = (rect.x + kCell - 1) / kCell, wholeEnd = right / kCell;
        for (int row = rect.y / kCell; row <= (bottom - 1) / kCell; ++row) {
            const int top = std::max(rect.y - row * kCell, 0);
            const int end = std::min(bottom - row * kCell, kCell);
            const bool wholeRows = top == 0 && end == kCell;
            Lanes lanes;
            for (int word = 0; word < kRowsAWord; ++word) {
                lanes[static_cast<std::size_t>(word)] =
                    RowsOfWord(top - word * kRowsAWord, end - word * kRowsAWord);
            }
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (wholeRows && column == wholeFirst && wholeFirst < wholeEnd) {
                    MarkCovered(row, wholeFirst, wholeEnd);
                    column = wholeEnd - 1;
                    continue;
                }
                const int left = std::max(rect.x - column * kCell, 0);
                const int width = std::min(right - column * kCell, kCell) - left;
                CoverPart(row, column, ((Uint64{1} << width) - 1u) << left, lanes);
            }
        }
    }

    // Sets `parts` to the parts of `rect` (on the screen) in cells not covered: runs along
    // each row of cells, joined with the same run of the row above.
    void Uncovered(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const {
        parts.clear();
        const int firstColumn = rect.x / kCell, endColumn = (rect.x + rect.w - 1) / kCell + 1;
        const int firstRow = rect.y / kCell, endRow = (rect.y + rect.h - 1) / kCell + 1;
        const int right = rect.x + rect.w, bottom = rect.y + rect.h;
        std::size_t open = 0;  // parts from here on reach down to this row of cells
        for (int row = firstRow; row < endRow; ++row) {
            const std::size_t thisRow = parts.size();
            const int top = std::max(row * kCell, rect.y);
            const int height = std::min((row + 1) * kCell, bottom) - top;
            int column = Next(row, firstColumn, endColumn, false);
            while (column < endColumn) {
                const int end = Next(row, column + 1, endColumn, true);
                const int left = std::max(column * kCell, rect.x);
                const SDL_Rect part{left, top, std::min(end * kCell, right) - left, height};
                Join(parts, open, thisRow, part);
                column = Next(row, end, endColumn, false);
            }
            open = KeepOpenLast(parts, open, top + height);
        }
    }

  private:
    static constexpr int kBits = 64;
    static constexpr int kRowsAWord = 4;  // rows of a cell's mask in one of its words

    // Rows and columns are never below 0 here.
    std::size_t WordIndex(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(words_) +
               static_cast<unsigned>(column) / kBits;
    }
    static Uint64 Bit(int column) { return Uint64{1} << (static_cast<unsigned>(column) % kBits); }
    Uint64 Word(int row, int column) const { return cells_.covered[WordIndex(row, column)]; }

    // Marks the cells of columns [first, end) of a row covered.
    void MarkCovered(int row, int first, int end) {
        while (first < end) {
            const int bit = first % kBits, count = std::min(end - first, kBits - bit);
            const Uint64 run = count == kBits ? ~Uint64{0} : ((Uint64{1} << count) - 1u) << bit;
            cells_.covered[WordIndex(row, first)] |= run;
            first += count;
        }
    }

    // Which rows of a cell's mask, in each of its words, something covers.
    using Lanes = std::array<Uint64, kCell / kRowsAWord>;

    // The bits of a word of a cell's mask, four rows of 16 bits, in rows [first, end) of it
    // (either may lie outside the word).
    static Uint64 RowsOfWord(int first, int end) {
        first = std::clamp(first, 0, kRowsAWord);
        end = std::clamp(end, 0, kRowsAWord);
        if (end <= first) return 0;
        const int bits = (end - first) * kCell;
        return (bits == kBits ? ~Uint64{0} : (Uint64{1} << bits) - 1u) << (first * kCell);
    }

    // Covers the pixels `columns` (16 bits) of one cell in the rows `lanes`.
    void CoverPart(int row, int column, Uint64 columns, const Lanes& lanes) {
        const std::size_t word = WordIndex(row, column);
        const Uint64 bit = Bit(column);
        if ((cells_.covered[word] & bit) != 0) return;
        DrawList::CellMask& mask = cells_.masks[static_cast<std::size_t>(row * columns_ + column)];
        if ((cells_.partial[word] & bit) == 0) {
            mask.fill(0);
            cells_.partial[word] |= bit;
        }
        const Uint64 everyRow = columns * 0x0001000100010001u;
        Uint64 all = ~Uint64{0};
        for (std::size_t i = 0; i < mask.size(); ++i) {
            mask[i] |= everyRow & lanes[i];
            all &= mask[i];
        }
        if (all == ~Uint64{0}) cells_.covered[word] |= bit;
    }

    // The first column from `from` on, before `end`, whose cell is covered (`covered`) or
    // not; `end` when there is none.
    int Next(int row, int from, int end, bool covered) const {
        int column = from;
        while (column < end) {
            const int bit = column % kBits;
            // The cells from `column` to the end of its word, a bit set where one is sought.
            const Uint64 sought = (covered ? Word(row, column) : ~Word(row, column)) >> bit;
            if (sought != 0) return std::min(end, column + std::countr_zero(sought));
            column += kBits - bit;
        }
        return end;
    }

    // Adds a part of a row of cells, or grows the part reaching down to it, among
    // [open, thisRow), that has its columns.
    static void Join(std::vector<SDL_Rect>& parts, std::size_t open, std::size_t thisRow,
                     const SDL_Rect& part) {
        for (std::size_t i = open; i < thisRow; ++i) {
            SDL_Rect& above = parts[i];
            if (above.x == part.x && above.w == part.w && above.y + above.h == part.y) {
                above.h += part.h;
                return;
            }
        }
        parts.push_back(part);
    }

    // Moves the parts from `open` on that do not reach `bottom` before those that do, in
    // order, and returns where those that do begin: only they can grow into the next row.
    static std::size_t KeepOpenLast(std::vector<SDL_Rect>& parts, std::size_t open, int bottom) {
        for (std::size_t i = open; i < parts.size(); ++i) {
            if (parts[i].y + parts[i].h == bottom) continue;
            const auto at = parts.begin() + static_cast<std::ptrdiff_t>(i);
            std::rotate(parts.begin() + static_cast<std::ptrdiff_t>(open), at, at + 1);
            ++open;
        }
        return open;
    }

    int columns_, rows_, words_;
    DrawList::CoverageCells& cells_;
};

// A 1:1 copy or a fill cut down to `part` of its rectangle.
DrawList::Op Cut(DrawList::Op op, const SDL_Rect& part) {
    op.from.x += part.x - op.to.x;
    op.from.y += part.y - op.to.y;
    op.from.w = part.w;
    op.from.h = part.h;
    op.to = part;
    return op;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameOp(const DrawList::Op& a, const DrawList::Op& b) {
    return a.kind == b.kind && a.texture == b.texture && SameRect(a.from, b.from) &&
           SameRect(a.to, b.to) && a.color == b.color && a.covers == b.covers &&
           a.blend == b.blend && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

}  // namespace

void DrawList::Begin(int width, int height) {
    screen_ = {0, 0, width, height};
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, Color tint,
                    bool opaque) {
    if (tint.a == 0 || to.w <= 0 || to.h <= 0) return;
    const bool covers = opaque && tint.a == 255;
    Op op;
    op.kind = Op::Kind::Copy;
    op.texture = texture;
    op.from = from;
    op.to = to;
    op.color = tint;
    op.covers = covers;
    op.blend = !covers;
    ops_.push_back(op);
}

void DrawList::Fill(const SDL_Rect& to, Color color) {
    if (color.a == 0 || to.w <= 0 || to.h <= 0) return;
    Op op;
    op.kind = Op::Kind::Fill;
    op.to = to;
    op.from = {0, 0, to.w, to.h};
    op.color = color;
    op.covers = color.a == 255;
    op.blend = !op.covers;
    ops_.push_back(op);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount) {
    Op op;
    op.kind = Op::Kind::Geometry;
    op.texture = texture;
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = vertexCount;
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = indexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    ops_.push_back(op);
}

std::vector<DrawList::Op> DrawList::Visible() const {
    Coverage coverage(screen_, cells_);
    std::vector<Op> shown;
    shown.reserve(ops_.size());
    for (auto op = ops_.rbegin(); op != ops_.rend(); ++op) {
        if (op->kind == Op::Kind::Geometry) {
            shown.push_back(*op);
            continue;
        }
        SDL_Rect onScreen;
        if (!SDL_IntersectRect(&op->to, &screen_, &onScreen)) continue;
        coverage.Uncovered(onScreen, parts_);
        const bool stretched = op->from.w != op->to.w || op->from.h != op->to.h;
        if (stretched) {
            // Drawn whole unless wholly hidden: its pixels do not map one to one.
            if (!parts_.empty()) shown.push_back(*op);
        } else {
            for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
                shown.push_back(Cut(*op, *part));
            }
        }
        // Nothing is drawn before the first op, so what it covers hides nothing; the cells
        // hidden already need no covering again.
        if (!op->covers || std::next(op) == ops_.rend()) continue;
        for (const SDL_Rect& part : parts_) coverage.Cover(part);
    }
    std::reverse(shown.begin(), shown.end());
    return shown;
}

bool DrawList::SameAsShown() const {
    return shownKnown_ && SameRect(screen_, shownScreen_) &&
           std::equal(ops_.begin(), ops_.end(), shownOps_.begin(), shownOps_.end(), SameOp) &&
           std::equal(vertices_.begin(), vertices_.end(), shownVertices_.begin(),
                      shownVertices_.end(), SameVertex) &&
           indices_ == shownIndices_;
}

bool DrawList::Draw(SDL_Renderer* renderer) {
    if (SameAsShown()) {
        ops_.clear();
        vertices_.clear();
        indices_.clear();
        return false;
    }
    for (const Op& op : Visible()) {
        const SDL_BlendMode blend = op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        switch (op.kind) {
            case Op::Kind::Copy:
                SDL_SetTextureBlendMode(op.texture, blend);
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_RenderCopy(renderer, op.texture, &op.from, &op.to);
                break;
            case Op::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, blend);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRect(renderer, &op.to);
                break;
            case Op::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(
                    renderer, op.texture, vertices_.data() + op.firstVertex, op.vertexCount,
                    op.indexCount > 0 ? indices_.data() + op.firstIndex : nullptr, op.indexCount);
                break;
        }
    }
    shownKnown_ = true;
    shownScreen_ = screen_;
    std::swap(shownOps_, ops_);
    std::swap(shownVertices_, vertices_);
    std::swap(shownIndices_, indices_);
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    return true;
}

}  // namespace engine
