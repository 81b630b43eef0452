#pragma once

// A list of names as Qt shows it without any of our own code: a plain table model of texts
// in a bare tree view (uniform rows, the style's own item painting), reset to new rows and
// repainted. The navigation benchmark measures it beside the variable list.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

class BareListModel : public QAbstractTableModel {
public:
    void setNames(const QStringList& names) {
        beginResetModel();
        names_ = names;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(names_.at(index.row())) : QVariant();
    }
    QVariant headerData(int, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole
                   ? QVariant(QStringLiteral("Variable Name"))
                   : QVariant();
    }

private:
    QStringList names_;
};

class BareList {
public:
    explicit BareList(const QSize& size) {
        view_.setModel(&model_);
        view_.setRootIsDecorated(false);
        view_.setUniformRowHeights(true);
        view_.header()->setStretchLastSection(true);
        view_.resize(size);
        view_.show();
    }
    // New rows, the first made current as the list makes its first variable current,
    // and the list painted.
    void showAndPaint(const QStringList& names) {
        model_.setNames(names);
        view_.setCurrentIndex(model_.index(0, 0));
        view_.viewport()->repaint();
    }

private:
    BareListModel model_;
    QTreeView view_;
};
