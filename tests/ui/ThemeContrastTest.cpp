// The theme's colours of text against what is behind them, read from the app's own Theme, measured
// here as the accessibility guidelines measure contrast.
#include "contacts/SaveButtonState.h"
#include "platform/qt/bridge/WidgetBridge.h"
#include "screen/Screen.h"

#include <QColor>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr double LeastContrast = 4.5;

// The colour as it shows over an opaque background, with its own alpha.
QColor Over(const QColor& front, const QColor& back) {
    const double a = front.alphaF();
    return QColor::fromRgbF(static_cast<float>(front.redF() * a + back.redF() * (1 - a)),
                            static_cast<float>(front.greenF() * a + back.greenF() * (1 - a)),
                            static_cast<float>(front.blueF() * a + back.blueF() * (1 - a)));
}

double Luminance(const QColor& colour) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Text of colour `text` (with its alpha) on `background` (with its alpha, over white paper).
double Contrast(const QColor& text, const QColor& background) {
    const auto back = Over(background, Qt::white);
    const double a = Luminance(Over(text, back));
    const double b = Luminance(back);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Of(Color colour) {
    return QColor(colour.r, colour.g, colour.b, colour.a);
}

TEST(ContrastMeasureTest, GivesTheKnownRatios) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(Contrast(Qt::white, Qt::white), 1, 0.01);
    // White on the call buttons' green: below the least contrast, as first drawn.
    EXPECT_NEAR(Contrast(Qt::white, QColor(46, 146, 58)), 3.97, 0.01);
    // A caption at alpha 50 is mostly the paper behind it.
    EXPECT_LT(Contrast(Of(SaveButtonState::SpeichernDimmed), Qt::white), 1.7);
}

// The app's Theme, on an engine as the app sets it up: the module from its resources, the bridge served.
class ThemeContrastTest : public testing::Test {
protected:
    ThemeContrastTest() {
        bridge.ServeTo(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            QtObject {
                readonly property var textPairs: Theme.textPairs
                readonly property var buttonFills: Theme.buttonFills
                readonly property var framePairs: Theme.framePairs
                readonly property color shade: Theme.shade
                function captionOn(fill) { return Theme.captionOn(fill) }
            })",
                          QUrl("qrc:/Kavelin/Ui/ThemeProbe.qml"));
        theme.reset(component.create());
        EXPECT_NE(theme, nullptr) << component.errorString().toStdString();
    }

    QJSValue Property(const char* name) { return engine.toScriptValue(theme->property(name)); }

    // Each pair of the Theme's list: its `front` colour against its background, by at least `least`.
    void ExpectEachPairStandsOut(const char* list, const char* front, double least) {
        const auto pairs = Property(list);
        const auto count = pairs.property("length").toUInt();
        ASSERT_GT(count, 0u) << list;
        for (quint32 i = 0; i < count; ++i) {
            const auto pair = pairs.property(i);
            const auto name = pair.property("name").toString().toStdString();
            const auto colour = pair.property(front).toVariant().value<QColor>();
            const auto background = pair.property("background").toVariant().value<QColor>();
            ASSERT_TRUE(colour.isValid() && background.isValid()) << name;
            EXPECT_GE(Contrast(colour, background), least) << name;
        }
    }

    Screen screen;
    WidgetBridge bridge{screen};
    QQmlEngine engine;
    std::unique_ptr<QObject> theme;
};

TEST_F(ThemeContrastTest, EveryTextColourOfTheThemeReadsOnItsBackground) {
    ASSERT_NE(theme, nullptr);
    ExpectEachPairStandsOut("textPairs", "text", LeastContrast);
}

// A control's outline is seen when it stands out from the page by 3 : 1, as the guidelines ask of
// the parts of a control that show where it is.
TEST_F(ThemeContrastTest, EveryFrameOfAControlStandsOutFromThePage) {
    ASSERT_NE(theme, nullptr);
    ExpectEachPairStandsOut("framePairs", "frame", 3.0);
}

TEST_F(ThemeContrastTest, EveryButtonFillGetsACaptionThatReadsOnIt) {
    ASSERT_NE(theme, nullptr);
    const auto fills = Property("buttonFills");
    const auto count = fills.property("length").toUInt();
    ASSERT_GT(count, 0u);
    for (quint32 i = 0; i < count; ++i) {
        const auto fill = fills.property(i).toVariant().value<QColor>();
        QVariant caption;
        ASSERT_TRUE(QMetaObject::invokeMethod(theme.get(), "captionOn", Q_RETURN_ARG(QVariant, caption),
                                              Q_ARG(QVariant, fill)));
        EXPECT_GE(Contrast(caption.value<QColor>(), fill), LeastContrast)
            << fill.name(QColor::HexArgb).toStdString();
    }
}

// The save and continue buttons show the model's caption colour on the theme's light fill.
TEST_F(ThemeContrastTest, TheModelsEnabledCaptionReadsOnTheLightButton) {
    ASSERT_NE(theme, nullptr);
    const auto shade = theme->property("shade").value<QColor>();
    EXPECT_GE(Contrast(Of(SaveButtonState::SpeichernEnabled), shade), LeastContrast);
}

} // namespace
