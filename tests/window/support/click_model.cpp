#include "click_model.h"

#include "expected_ui.h"

#include <QRegularExpression>
#include <map>

namespace model {

Click swatch(int band, int index) {
    return {Click::Target::swatch, band, index, Elem_Kind::resistance,
            QStringLiteral("L%1_%2").arg(band).arg(index)};
}

Click band_count(int bands) {
    return {Click::Target::band_count, 0, bands, Elem_Kind::resistance,
            QStringLiteral("L%1_En").arg(bands)};
}

Click element_kind(Elem_Kind kind) {
    const char* name = kind == Elem_Kind::resistance    ? "Op_R"
                       : kind == Elem_Kind::capacitance ? "Op_C"
                                                        : "Op_G";
    return {Click::Target::element_kind, 0, 0, kind, QLatin1String(name)};
}

std::vector<Click> clickable(const State& state) {
    const expected::Shown& shown = expected::row(state.kind, state.bands);
    std::vector<Click> out;
    for (int band = 1; band <= 3; ++band) {
        for (int index = 0; index <= 9; ++index) {
            out.push_back(swatch(band, index));
        }
    }
    if (shown.l3_gold_silver) {
        out.push_back(swatch(3, expected::gold));
        out.push_back(swatch(3, expected::silver));
    }
    for (int index = 0; index <= 9 && shown.l4_digits; ++index) {
        out.push_back(swatch(4, index));
    }
    if (shown.l4_gold_silver) {
        out.push_back(swatch(4, expected::gold));
        out.push_back(swatch(4, expected::silver));
    }
    for (int index = 0; index <= 11 && shown.column5; ++index) {
        out.push_back(swatch(5, index));
    }
    out.push_back(band_count(3));
    out.push_back(band_count(4));
    if (shown.l5_en) {
        out.push_back(band_count(5));
    }
    for (Elem_Kind kind : {Elem_Kind::resistance, Elem_Kind::capacitance, Elem_Kind::inductance}) {
        out.push_back(element_kind(kind));
    }
    return out;
}

State after(State state, const QString& control) {
    static const QRegularExpression swatch_name(QStringLiteral("^L([1-5])_([0-9]|1[01])$"));
    static const QRegularExpression count_name(QStringLiteral("^L([345])_En$"));
    static const std::map<QString, Elem_Kind> kind_options{
        {"Op_R", Elem_Kind::resistance},
        {"Op_C", Elem_Kind::capacitance},
        {"Op_G", Elem_Kind::inductance},
    };
    if (const auto swatch = swatch_name.match(control); swatch.hasMatch()) {
        state.selection[static_cast<std::size_t>(swatch.captured(1).toInt() - 1)] =
            static_cast<std::int16_t>(swatch.captured(2).toInt());
    } else if (const auto count = count_name.match(control); count.hasMatch()) {
        state.bands = count.captured(1).toInt();
    } else if (const auto option = kind_options.find(control);
               option != kind_options.end() && option->second != state.kind) {
        state.kind = option->second;
        // Inductors have three or four bands: four, the fourth starting gold.
        if (state.kind == Elem_Kind::inductance) {
            state.bands = 4;
            state.selection[3] = expected::gold;
        }
    }
    if (state.kind == Elem_Kind::capacitance) {
        // Voltage texts have no decimal separator.
        state.voltage_text =
            Decode_Bands(state.kind, state.bands, state.selection, ".").Result4.value_or("");
    }
    return state;
}

State after(State state, const Click& click) {
    return after(std::move(state), click.control);
}

} // namespace model
