"""Where the controls are and what they look like, written down for the tests from the
window's design in twips (15 twips to the pixel at scale 1). The tests aim their clicks and
read their pixels from this table, not from the program's own layout code."""

TWIPS_PER_PIXEL = 15
CLIENT_TWIPS = (6615, 6105)

BACKGROUND = (0x00, 0x40, 0x40)
CAPTION_TEXT = (0xC0, 0xFF, 0xC0)
HEADING_TEXT = (0x00, 0xFF, 0x00)
BOX_GREY = (0xC0, 0xC0, 0xC0)
BODY_FILL = (0x00, 0x80, 0x00)

# Colour index: legend name and swatch colour.
COLOURS = [
    ("Черный", (0x00, 0x00, 0x00)),
    ("Коричнев.", (0x80, 0x40, 0x40)),
    ("Красный", (0xFF, 0x00, 0x00)),
    ("Оранжев.", (0xFF, 0x80, 0x00)),
    ("Желтый", (0xFF, 0xFF, 0x00)),
    ("Зеленый", (0x00, 0xC0, 0x00)),
    ("Голубой", (0x00, 0xC0, 0xC0)),
    ("Фиолет.", (0xFF, 0x00, 0xFF)),
    ("Серый", (0x80, 0x80, 0x80)),
    ("Белый", (0xFF, 0xFF, 0xFF)),
    ("Золотой", (0xFF, 0xC0, 0x80)),
    ("Серебр.", (0xC0, 0xC0, 0xC0)),
]
GOLD, SILVER, WHITE = 10, 11, 9

# name: (container, left, top, width, height)
FRAMES = {"Frame2": (120, 0), "Frame1": (120, 1560)}
CONTROLS = {
    "Frame2": (None, 120, 0, 2655, 1575),
    "Frame1": (None, 120, 1560, 2655, 855),
    "Label23": ("Frame2", 120, 150, 1215, 255),
    "Op_R": ("Frame2", 360, 480, 2175, 255),
    "Op_C": ("Frame2", 360, 840, 2175, 255),
    "Op_G": ("Frame2", 360, 1200, 2175, 255),
    "Label1": ("Frame1", 120, 150, 2415, 255),
    "L3_En": ("Frame1", 120, 480, 495, 255),
    "L4_En": ("Frame1", 975, 480, 495, 255),
    "L5_En": ("Frame1", 1800, 480, 495, 255),
    "Result": (None, 240, 2715, 570, 270),
    "Ed_Izm": (None, 840, 2715, 405, 270),
    "Result2": (None, 1440, 2730, 1215, 270),
    "R_Full": (None, 240, 3315, 2415, 285),
    "Result3": (None, 225, 4035, 1575, 285),
    "Result4": (None, 225, 4635, 1575, 285),
    "Label14": (None, 240, 2520, 975, 255),
    "Label15": (None, 1440, 2520, 1215, 255),
    "Label17": (None, 1260, 2775, 165, 225),
    "Label22": (None, 216, 3108, 2436, 240),
    "Label16": (None, 225, 3825, 1575, 255),
    "Result4_Txt": (None, 225, 4425, 1575, 255),
    "Exit_Btn": (None, 240, 5520, 1575, 375),
    "Shape3": (None, 2880, 120, 3615, 5895),
    "Shape1": (None, 3240, 720, 2655, 735),
    "Shape2(1)": (None, 3000, 1005, 375, 135),
    "Shape2(0)": (None, 5640, 1005, 615, 135),
    "Label21": (None, 5640, 240, 735, 255),
}
BAR_PLACES = {1: (3360, 600), 2: (3840, 600), 3: (4320, 615), 4: (4800, 600), 5: (5265, 600)}
for _band, (_left, _top) in BAR_PLACES.items():
    CONTROLS[f"Line{_band}"] = (None, _left, _top, 255, 975)
for _band, (_name, _left) in enumerate(
        [("Label18", 3360), ("Label19", 3840), ("Label20", 4320), ("Lab_4", 4800),
         ("Lab_5", 5280)], start=1):
    CONTROLS[_name] = (None, _left, 240, 255, 255)


def grid_top(index):
    return 4920 - 360 * index if index <= 9 else 1680 + 360 * index


OFF_GRID = {"L1_2": (3360, 4215), "L2_7": (3870, 2400), "L3_10": (4305, 5280)}


def swatch_name(band, index):
    return f"L{band}_{index}"


def swatch_indices(band):
    return range(10) if band <= 2 else range(12)


for _band in range(1, 6):
    for _index in swatch_indices(_band):
        _name = swatch_name(_band, _index)
        _left, _top = OFF_GRID.get(_name, (3360 + 480 * (_band - 1), grid_top(_index)))
        CONTROLS[_name] = (None, _left, _top, 255, 255)
for _index, (_caption, _) in enumerate(COLOURS):
    _row = (grid_top(_index) - 1680) // 360
    CONTROLS[f"Label{2 + _row}"] = (None, 5640, grid_top(_index), 855, 255)


def twips_rect(name):
    """Left, top, width, height of a control in twips from the window's client area."""
    container, left, top, width, height = CONTROLS[name]
    if container:
        frame_left, frame_top = FRAMES[container]
        left, top = left + frame_left, top + frame_top
    return left, top, width, height


def pixel_rect(name, scale=1):
    """The control's rectangle in device pixels, edges rounded from twips."""
    left, top, width, height = twips_rect(name)

    def px(twips):
        return int(twips / TWIPS_PER_PIXEL * scale + 0.5)

    return px(left), px(top), px(left + width) - px(left), px(top + height) - px(top)


def point_in(name, scale=1, fx=0.5, fy=0.5):
    """A point at the fractions fx, fy across the control, in device pixels."""
    left, top, width, height = twips_rect(name)
    return (int((left + fx * width) / TWIPS_PER_PIXEL * scale),
            int((top + fy * height) / TWIPS_PER_PIXEL * scale))


def click_point(name, scale=1):
    """Where a person clicks a control: the middle, or for an option button its round
    mark at the left end."""
    if name.startswith("Op_") or name.endswith("_En"):
        left, top, _, height = twips_rect(name)
        return (int((left + 105) / TWIPS_PER_PIXEL * scale),
                int((top + height / 2) / TWIPS_PER_PIXEL * scale))
    return point_in(name, scale)


# Which of the controls that come and go are shown, by element kind and band count.
def shown_controls(kind, bands):
    shown = {"Result4", "Result4_Txt"} if kind == "C" else set()
    if bands >= 4:
        shown |= {"Lab_4", "Line4", "L4_10", "L4_11"}
        if kind != "G":
            shown |= {swatch_name(4, i) for i in range(10)}
    if bands == 5:
        shown |= {"Lab_5", "Line5"} | {swatch_name(5, i) for i in range(12)}
    else:
        shown |= {"L3_10", "L3_11"}
    if kind != "G":
        shown.add("L5_En")
    return shown


CHANGING = {"Result4", "Result4_Txt", "L5_En", "L3_10", "L3_11", "Lab_4", "Line4", "Lab_5",
            "Line5"} | {swatch_name(b, i) for b in (4, 5) for i in range(12)}
