#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

namespace {

constexpr int kCell = DrawList::kCellPixels;
static_assert(kCell == 16, "a row of a cell is 16 bits");

// Which pixels of the screen something drawn later covers, kept cell by cell: a row of a
// cell is a mask of 16 bits, and a cell is covered once all its pixels are, by one
// rectangle or by several side by side (the tiles of the ground). Which cells are covered is
// kept apart, a bit a cell, so that looking for the uncovered ones reads little memory.
class Coverage {
  public:
    explicit Coverage(const SDL_Rect& screen)
        : columns_((screen.w + kCell - 1) / kCell),
          rows_((screen.h + kCell - 1) / kCell),
          words_((columns_ + kBits - 1) / kBits),
          masks_(static_cast<std::size_t>(columns_ * rows_)),
          covered_(static_cast<std::size_t>(words_ * rows_)) {
        // Pixels past the screen's edge count as covered.
        Cover({screen.w, 0, columns_ * kCell - screen.w, rows_ * kCell});
        Cover({0, screen.h, columns_ * kCell, rows_ * kCell - screen.h});
    }

    // Marks the pixels of `rect` (on the screen) covered.
    void Cover(const SDL_Rect& rect) {
        if (rect.w <= 0 || rect.h <= 0) return;
        const int right = rect.x + rect.w, bottom = rect.y + rect.h;
        for (int row = rect.y / kCell; row <= (bottom - 1) / kCell; ++row) {
            const int top = std::max(rect.y - row * kCell, 0);
            const int end = std::min(bottom - row * kCell, kCell);
            for (int column = rect.x / kCell; column <= (right - 1) / kCell; ++column) {
                if (Covered(row, column)) continue;
                const int left = std::max(rect.x - column * kCell, 0);
                const int width = std::min(right - column * kCell, kCell) - left;
                if (top == 0 && end == kCell && width == kCell) {
                    MarkCovered(row, column);
                    continue;
                }
                Rows& mask = masks_[static_cast<std::size_t>(row * columns_ + column)];
                const auto bits = static_cast<Uint16>(((1u << width) - 1u) << left);
                for (int y = top; y < end; ++y) mask[y] |= bits;
                if (std::all_of(mask.begin(), mask.end(), [](Uint16 r) { return r == 0xffff; })) {
                    MarkCovered(row, column);
                }
            }
        }
    }

    // The parts of `rect` (on the screen) in cells not covered: runs along each row of
    // cells, joined with the same run of the row above.
    std::vector<SDL_Rect> Uncovered(const SDL_Rect& rect) const {
        const int firstColumn = rect.x / kCell, endColumn = (rect.x + rect.w - 1) / kCell + 1;
        const int firstRow = rect.y / kCell, endRow = (rect.y + rect.h - 1) / kCell + 1;
        std::vector<SDL_Rect> parts;
        for (int row = firstRow; row < endRow; ++row) {
            int column = Next(row, firstColumn, endColumn, false);
            while (column < endColumn) {
                const int end = Next(row, column + 1, endColumn, true);
                const SDL_Rect run{column * kCell, row * kCell, (end - column) * kCell, kCell};
                SDL_Rect part;
                SDL_IntersectRect(&run, &rect, &part);
                Join(parts, part);
                column = Next(row, end, endColumn, false);
            }
        }
        return parts;
    }

  private:
    using Rows = std::array<Uint16, kCell>;
    static constexpr int kBits = 64;

    bool Covered(int row, int column) const {
        return (Word(row, column) >> (column % kBits) & 1u) != 0;
    }
    void MarkCovered(int row, int column) {
        covered_[static_cast<std::size_t>(row * words_ + column / kBits)] |= Uint64{1}
                                                                             << (column % kBits);
    }
    Uint64 Word(int row, int column) const {
        return covered_[static_cast<std::size_t>(row * words_ + column / kBits)];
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

    static void Join(std::vector<SDL_Rect>& parts, const SDL_Rect& part) {
        for (SDL_Rect& above : parts) {
            if (above.x == part.x && above.w == part.w && above.y + above.h == part.y) {
                above.h += part.h;
                return;
            }
        }
        parts.push_back(part);
    }

    int columns_, rows_, words_;
    std::vector<Rows> masks_;
    std::vector<Uint64> covered_;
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
    Coverage coverage(screen_);
    std::vector<Op> shown;
    for (auto op = ops_.rbegin(); op != ops_.rend(); ++op) {
        if (op->kind == Op::Kind::Geometry) {
            shown.push_back(*op);
            continue;
        }
        SDL_Rect onScreen;
        if (!SDL_IntersectRect(&op->to, &screen_, &onScreen)) continue;
        const std::vector<SDL_Rect> parts = coverage.Uncovered(onScreen);
        const bool stretched = op->from.w != op->to.w || op->from.h != op->to.h;
        if (stretched) {
            // Drawn whole unless wholly hidden: its pixels do not map one to one.
            if (!parts.empty()) shown.push_back(*op);
        } else {
            for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
                shown.push_back(Cut(*op, *part));
            }
        }
        if (op->covers) coverage.Cover(onScreen);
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
