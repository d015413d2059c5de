/*
 * Checks how activate() turns the size of the canvas into heights, widths and button scales. The
 * fixture wires one node to each listed rectangle field and keeps a copy of its first state;
 * Activate() sizes the canvas and runs the layout, and the tests then compare the nodes with the
 * copies. A parameterised test does so on four canvases. Others take rectangles or the canvas
 * away, or hold the rows against the macro list and the declared order of the fields.
 */
#include "layout/LayoutController.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

using L = LayoutController;

// A height that no rule gives on the canvases below, so that every rectangle set shows.
constexpr float UnfittedHeight = 1;

// Names must match those of the rows letter for letter. A rectangle missing here is expected to
// get a new height and to keep scale 1.
const std::set<std::string_view> NotResized = {
    "transformCanvas",
    "transformBtnAnrufenSonstige",
    "tranformBtnWebSonstige",
    "transformBtnEditSonstige",
    "transformBtnDeleteSonstige",
    "transformBtnAnrufenAngehoerige",
    "transformBtnEditAngehoerige",
    "transformBtnDeleteAngehoerige",
};

// Every rectangle wired by name, each with a width and a position of its own.
class LayoutControllerTest : public testing::Test {
protected:
    // Row 3, for example, gets the width 103 and the position (3, -3, 6), so a width taken over
    // from another rectangle shows.
    LayoutControllerTest() {
        float index = 0;
        for (const auto& row : L::Rectangles()) {
            auto rectangle = std::make_unique<Node>(std::string(row.name));
            rectangle->SetSize({100 + index, UnfittedHeight});
            rectangle->SetPosition({index, -index, 2 * index});
            // The layout borrows the node and `rectangles` owns it. Moving the unique_ptr into the
            // map leaves the node's address as it is, so the pointer stays good.
            layout.*row.field = rectangle.get();
            before[row.name] = rectangle->Rect();
            rectangles[row.name] = std::move(rectangle);
            ++index;
        }
    }

    // The canvas is sized after the constructor took its copy, so that copy is renewed; otherwise
    // the check that the canvas keeps its size would fail. The canvas pointer must be set.
    void Activate(Vector2 canvas) {
        layout.transformCanvas->SetSize(canvas);
        before["transformCanvas"] = layout.transformCanvas->Rect();
        layout.activate();
    }
    const RectTransform& RectOf(std::string_view name) { return rectangles.at(name)->Rect(); }

    L layout;
    std::map<std::string_view, std::unique_ptr<Node>> rectangles;
    std::map<std::string_view, RectTransform> before;
};

// In the cases below mainHeight is the canvas height less 1005, and subHeight is 147 more: 2160
// gives 1155 and 1302.
struct CanvasCase {
    Vector2 canvas;
    float buttonScale;
    float mainHeight;
    float subHeight;
};

// A case is named by its canvas, "1440x2560".
void PrintTo(const CanvasCase& canvasCase, std::ostream* out) {
    *out << static_cast<int>(canvasCase.canvas.x) << "x" << static_cast<int>(canvasCase.canvas.y);
}

class LayoutCanvasTest : public LayoutControllerTest, public testing::WithParamInterface<CanvasCase> {};

enum class Base { Main, Sub };
struct SampleRow {
    std::string_view rectangle;
    Base base;
    float offset;
};
// The offset is added to the base height of the case: transformSvProfilBearbeiten on 1440x2160 is
// 1302 - 270 = 1032 high.
constexpr SampleRow SampleRows[] = {
    {"transformMainContent", Base::Main, 0},
    {"transformSvSonstige", Base::Main, 0},
    {"transformListeAuswaehlenMainContent", Base::Sub, 0},
    {"transformPnlRegionAuswaehlen", Base::Sub, 0},
    {"transformSonstigenBearbeiten", Base::Sub, -216},
    {"transformPnlProfilBearbeiten", Base::Sub, -216},
    {"transformSvProfilBearbeiten", Base::Sub, -270},
    {"transformPnlErsteHilfe", Base::Main, 120},
    {"transformPnlUeber", Base::Main, 120},
    {"transformPnlProfilMainContent", Base::Main, 170},
    {"transformPnlMedikamentDetails", Base::Main, 170},
    {"transformPnlDatenschutzrichtlinieMainContent", Base::Sub, 430},
    {"transformSvDatenschutzrichtlinie", Base::Sub, 430},
    {"transformPnlNutzungsbedingungen", Base::Sub, 640},
    {"transformPnlDatenschutzrichtlinieMainContent2", Base::Sub, 640},
    {"transformPnlAdDetails", Base::Sub, 640},
    {"transformBtnTutorialDarkArea", Base::Main, 660},
};

TEST_P(LayoutCanvasTest, FitsHeightsAndButtonScaleToTheCanvas) {
    const auto& expected = GetParam();
    Activate(expected.canvas);

    EXPECT_FLOAT_EQ(layout.buttonScale, expected.buttonScale);
    EXPECT_EQ(layout.mainHeight, expected.mainHeight);
    EXPECT_EQ(layout.subHeight, expected.subHeight);

    for (const auto& row : SampleRows) {
        SCOPED_TRACE(row.rectangle);
        const float base = row.base == Base::Main ? expected.mainHeight : expected.subHeight;
        EXPECT_EQ(RectOf(row.rectangle).size.y, base + row.offset);
    }

    for (const auto& [name, rectangle] : rectangles) {
        SCOPED_TRACE(name);
        const auto& was = before.at(name);
        const auto& now = rectangle->Rect();
        EXPECT_EQ(now.position, was.position);
        if (NotResized.contains(name))
            EXPECT_EQ(now.size, was.size);
        else
            EXPECT_NE(now.size.y, UnfittedHeight);
        // The canvas is left unscaled as well as unresized; the other names of NotResized are the
        // scaled buttons.
        const bool isButton = NotResized.contains(name) && name != "transformCanvas";
        const float scale = isButton ? expected.buttonScale : 1;
        EXPECT_FLOAT_EQ(now.scale.x, scale);
        EXPECT_FLOAT_EQ(now.scale.y, scale);
        EXPECT_FLOAT_EQ(now.scale.z, scale);
    }

    // The two privacy-policy content areas take their scroll view's width; every other keeps its own.
    const std::map<std::string_view, std::string_view> widthFrom = {
        {"transformPnlDatenschutzrichtlinieMainContent", "transformSvDatenschutzrichtlinie"},
        {"transformPnlDatenschutzrichtlinieMainContent2", "transformSvDatenschutzrichtlinie2"},
    };
    for (const auto& [name, rectangle] : rectangles) {
        SCOPED_TRACE(name);
        const auto source = widthFrom.find(name);
        EXPECT_EQ(rectangle->Rect().size.x,
                  before.at(source == widthFrom.end() ? name : source->second).size.x);
    }
}

// The expected scales fit (height - 1440) / 1120 held between 0.5 and 1: 2160 gives 720 / 1120,
// 1920 gives about 0.43 and is raised to 0.5, and 3040 gives about 1.43 and is cut to 1.
INSTANTIATE_TEST_SUITE_P(Canvases, LayoutCanvasTest,
                         testing::Values(CanvasCase{{1440, 2560}, 1, 1555, 1702},
                                         CanvasCase{{1440, 2160}, 720.0f / 1120.0f, 1155, 1302},
                                         CanvasCase{{1440, 1920}, 0.5f, 915, 1062},
                                         CanvasCase{{1440, 3040}, 1, 2035, 2182}),
                         testing::PrintToStringParamName());

// Clears one resized rectangle, one scaled button and one source of a width. The nodes live on in
// the map, so they can show that nothing touched them.
TEST_F(LayoutControllerTest, SkipsRectanglesTheScreenDoesNotHave) {
    layout.transformPnlNotrufe = nullptr;
    layout.transformBtnEditSonstige = nullptr;
    layout.transformSvDatenschutzrichtlinie2 = nullptr;
    Activate({1440, 2160});

    EXPECT_EQ(RectOf("transformPnlNotrufe"), before.at("transformPnlNotrufe"));
    EXPECT_EQ(RectOf("transformBtnEditSonstige"), before.at("transformBtnEditSonstige"));
    EXPECT_EQ(RectOf("transformSvDatenschutzrichtlinie2"), before.at("transformSvDatenschutzrichtlinie2"));
    // The rest is fitted as usual; a content area without its scroll view keeps its own width.
    EXPECT_EQ(RectOf("transformSvNotrufe").size.y, 1155);
    EXPECT_FLOAT_EQ(RectOf("transformBtnDeleteSonstige").scale.x, 720.0f / 1120.0f);
    // 1942 is the sub height 1302 plus the offset 640 of this rectangle's sample row.
    EXPECT_EQ(RectOf("transformPnlDatenschutzrichtlinieMainContent2").size,
              (Vector2{before.at("transformPnlDatenschutzrichtlinieMainContent2").size.x, 1942}));
}

TEST_F(LayoutControllerTest, WithoutCanvasNothingChanges) {
    // activate() is called directly, as Activate() would use the cleared canvas pointer.
    layout.transformCanvas = nullptr;
    layout.activate();

    for (const auto& [name, rectangle] : rectangles)
        EXPECT_EQ(rectangle->Rect(), before.at(name)) << name;
    EXPECT_EQ(layout.buttonScale, 1);
    EXPECT_EQ(layout.mainHeight, L::MAIN_CONTENT_HEIGHT);
    EXPECT_EQ(layout.subHeight, L::SUB_CONTENT_HEIGHT);
}

// The rows of the rectangle list, counted where it is written.
constexpr std::size_t ListedRectangles = [] {
    std::size_t count = 0;
// A row of the list becomes one ++count, whichever of the four kinds it has; the variadic macro
// accepts rows with differing numbers of arguments.
#define KAVELIN_COUNT_RECTANGLE(...) ++count;
    KAVELIN_LAYOUT_RECTANGLES(KAVELIN_COUNT_RECTANGLE, KAVELIN_COUNT_RECTANGLE, KAVELIN_COUNT_RECTANGLE,
                              KAVELIN_COUNT_RECTANGLE)
#undef KAVELIN_COUNT_RECTANGLE
    return count;
}();

TEST(LayoutControllerFields, ListsEveryRectangleFieldOnceInDeclaredOrder) {
    const auto rows = L::Rectangles();
    ASSERT_EQ(rows.size(), ListedRectangles);
    L layout;
    // Members of one object lie at rising addresses in declared order. Less-than must hold
    // strictly, so a field listed twice fails too, as an address is not less than itself.
    for (std::size_t index = 1; index < rows.size(); ++index)
        EXPECT_TRUE(std::less<>{}(&(layout.*rows[index - 1].field), &(layout.*rows[index].field)))
            << rows[index].name;
    const auto canvas = std::ranges::find(rows, L::RectangleRow::Rule::Canvas, &L::RectangleRow::rule);
    ASSERT_NE(canvas, rows.end());
    EXPECT_EQ(canvas->name, "transformCanvas");
    EXPECT_EQ(canvas->field, &L::transformCanvas);
}

} // namespace
