/*
 * Hands every standard icon to the base style except the toolbar extension button's. That icon
 * gets an engine that asks the base style for the real icon only the first time it is painted,
 * measured or tested. Install wraps a fresh copy of the application's current style in this proxy.
 */
#include "app/StartStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>

namespace {
// Asks the style for the icon the first time it is drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    bool isNull() override { return Real().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Loads once: loaded_ is set even when the style is gone, so the icon then stays null and is
    // never asked for again. A clone made before first use loads its own copy.
    const QIcon& Real() {
        if (!loaded_ && style_) real_ = style_->standardIcon(which_);
        loaded_ = true;
        return real_;
    }
    // Becomes null if the style is deleted, so a late paint gives a null icon instead of touching
    // a freed style.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon real_;
};
}

QIcon StartStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new DeferredIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void StartStyle::Install() {
    QStyle* shown = QApplication::style();
    // Does nothing when there is no style or this one is already in force, which makes a second
    // call harmless.
    if (!shown || dynamic_cast<StartStyle*>(shown)) return;
    // A new instance of the same style: the application deletes its old one.
    QStyle* base = QStyleFactory::create(shown->name());
    if (!base) return;
    QApplication::setStyle(new StartStyle(base));
}
