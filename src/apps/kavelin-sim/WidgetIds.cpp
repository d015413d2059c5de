/*
 * Lists the widgets in the order the screen gives them.
 */
#include "apps/kavelin-sim/WidgetIds.h"

void PrintWidgetIds(const Screen& screen, std::ostream& out) {
    for (const auto* widget : screen.Widgets()) {
        out << widget->Id() << " " << Node::KindName(widget->GetKind());
        const auto& aliases = screen.AliasesOf(*widget);
        // Aliases a and b print as ` (also a, b)`; without aliases no brackets appear.
        for (std::size_t i = 0; i < aliases.size(); ++i)
            out << (i == 0 ? " (also " : ", ") << aliases[i] << (i + 1 == aliases.size() ? ")" : "");
        out << "\n";
    }
}
