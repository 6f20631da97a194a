#pragma once
// The application's own style with one difference: the menu bar's overflow
// arrow, made with every menu bar but shown only when the menus do not fit,
// loads its picture when it is first drawn. Loaded at once, it costs every
// start Qt's search for image and icon plugins.
#include <QProxyStyle>

class StartStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    // Puts the style in force over the application's own; once only.
    static void Install();
};
