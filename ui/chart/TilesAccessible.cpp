/*
 * Gives assistive technology a tree for a widget that paints its items itself: one list interface
 * for the widget, and a light item for each tile asked for. Qt offers an object to the factory,
 * which answers for a TOrderTiles; the list then makes items on demand and keeps their registry
 * ids. An item stores just its index and asks the widget for name, place and state at each call.
 * Indexes here count from 0, while the widget's TileName, TileRect and Selected count positions
 * from 1, so each crossing adds or takes 1.
 */
#include "TilesAccessible.h"

#include "OrderTiles.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace bottles {

namespace {

// One tile, by its index in the row; it reads the row each time, so it never tells of an order
// the row no longer shows.
class TTileAccessible : public QAccessibleInterface {
public:
    TTileAccessible(TOrderTiles* tiles, int index) : tiles_(tiles), index_(index) {}

    [[nodiscard]] bool isValid() const override {
        // When the order shrinks, items past its end turn invalid but stay registered: with 5
        // tiles index 4 is valid and index 5 is not, until the order grows again.
        return tiles_ != nullptr && index_ < static_cast<int>(tiles_->Order().size());
    }
    // A painted tile has no QObject behind it, so window() and parent() have to tie the item to
    // the row.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return tiles_ != nullptr ? tiles_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(tiles_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? tiles_->TileName(index_ + 1) : QString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tile = tiles_->TileRect(index_ + 1);
        // TileRect is in the widget's own coordinates, while Qt's accessibility expects screen
        // ones.
        return {tiles_->mapToGlobal(tile.topLeft()), tile.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (isValid() && tiles_->Selected() == index_ + 1) {
            state.selected = true;
            // Keyboard focus belongs to the row as a whole; the selected tile reports it on the
            // row's behalf.
            state.focused = tiles_->hasFocus();
        }
        state.disabled = !isValid() || !tiles_->isEnabled();
        return state;
    }

private:
    // Guarded, because Qt's registry holds the item: the pointer turns null when the widget is
    // destroyed, and isValid() then gives false.
    QPointer<TOrderTiles> tiles_;
    int index_;
};

// The row: a list whose children are its tiles, made as they are asked for and kept, registered
// with Qt, until the row goes.
class TTilesAccessible : public QAccessibleWidget {
public:
    explicit TTilesAccessible(TOrderTiles* tiles)
        : QAccessibleWidget(tiles, QAccessible::List), tiles_(tiles) {}
    TTilesAccessible(const TTilesAccessible&) = delete;
    TTilesAccessible& operator=(const TTilesAccessible&) = delete;
    TTilesAccessible(TTilesAccessible&&) = delete;
    TTilesAccessible& operator=(TTilesAccessible&&) = delete;
    ~TTilesAccessible() override {
        // Qt's registry owns the items, so they are deleted by id; otherwise they would stay
        // registered after the row's interface is gone.
        for (const auto& [index, id] : children_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    [[nodiscard]] int childCount() const override {
        return static_cast<int>(tiles_->Order().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // The same index must give the same interface each time, since indexOfChild compares
        // pointers.
        if (const auto known = children_.find(index); known != children_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* tile = new TTileAccessible(tiles_, index);
        children_.emplace(index, QAccessible::registerAccessibleInterface(tile));
        return tile;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : children_) {
            // Items not yet made have no pointer to compare, so this finds just those child() has
            // handed out.
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = tiles_->mapFromGlobal(QPoint(x, y));
        for (int position = 1; position <= childCount(); ++position) {
            if (tiles_->TileRect(position).contains(point)) {
                return child(position - 1);
            }
        }
        // A point between the tiles belongs to no item.
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        // Selected() of 3 gives child(2); 0 would give index -1, so it is ruled out first.
        return tiles_->hasFocus() && tiles_->Selected() > 0 ? child(tiles_->Selected() - 1)
                                                            : nullptr;
    }

private:
    TOrderTiles* tiles_;
    // Mutable, because child() is const yet fills it on first request.
    mutable std::map<int, QAccessible::Id> children_;
};

QAccessibleInterface* TilesFactory(const QString& /*key*/, QObject* object) {
    if (auto* tiles = qobject_cast<TOrderTiles*>(object); tiles != nullptr) {
        return new TTilesAccessible(tiles);
    }
    // Null lets Qt go on to its other factories for this object.
    return nullptr;
}

} // namespace

void InstallTilesAccessible() {
    // The initialiser of a local static runs once, which keeps the factory from being installed
    // again by later calls.
    static const bool installed = [] {
        QAccessible::installFactory(&TilesFactory);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace bottles
