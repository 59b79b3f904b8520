#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr int kCell = DrawList::kCellPixels;

// Which cells of the screen something drawn later wholly covers.
class Coverage {
  public:
    explicit Coverage(const SDL_Rect& screen)
        : width_(screen.w),
          height_(screen.h),
          columns_((screen.w + kCell - 1) / kCell),
          rows_((screen.h + kCell - 1) / kCell),
          covered_(static_cast<std::size_t>(columns_ * rows_), false) {}

    // Marks the cells that `rect` (on the screen) covers whole; a cell cut short by the
    // screen's edge is whole when `rect` reaches that edge.
    void Cover(const SDL_Rect& rect) {
        const int right = rect.x + rect.w, bottom = rect.y + rect.h;
        const int firstColumn = (rect.x + kCell - 1) / kCell;
        const int endColumn = right >= width_ ? columns_ : right / kCell;
        const int firstRow = (rect.y + kCell - 1) / kCell;
        const int endRow = bottom >= height_ ? rows_ : bottom / kCell;
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                covered_[static_cast<std::size_t>(row * columns_ + column)] = true;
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
            int column = firstColumn;
            while (column < endColumn) {
                if (Covered(row, column)) {
                    ++column;
                    continue;
                }
                int end = column + 1;
                while (end < endColumn && !Covered(row, end)) ++end;
                const SDL_Rect run{column * kCell, row * kCell, (end - column) * kCell, kCell};
                SDL_Rect part;
                SDL_IntersectRect(&run, &rect, &part);
                Join(parts, part);
                column = end;
            }
        }
        return parts;
    }

  private:
    bool Covered(int row, int column) const {
        return covered_[static_cast<std::size_t>(row * columns_ + column)];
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

    int width_, height_, columns_, rows_;
    std::vector<bool> covered_;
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
