/*
 * Paints a fixed table of food portions and their weights under a two-line notice. Each row
 * carries a column index and its own y, and the column supplies the x of both texts, so moving a
 * column means changing one entry. Nothing is calculated or kept between paints.
 */
#include "diary/weight_exchangers_screen.h"

#include "ui/screen_texts.h"

namespace qiv {

namespace {

constexpr FontSpec kTableFont{14, 0, false};
constexpr FontSpec kAttentionFont{18, kBold, true};

const ScreenText kAttentionTexts[] = {
    {330, 50, "ATTENTION!!"},
    {130, 65, ">>If You want to know precisely weight of Your products use kitchen balance<<"},
};

}  // namespace

// The first column's weights stand 10 pixels right of where the longest
// portion text would touch them.
const PortionColumn kPortionColumns[3] = {{20, 220}, {270, 460}, {550, 750}};

// Rows are placed by their y, so their order here does not affect the picture. The columns hold
// 18, 16 and 10 rows, 44 together; a row added here needs kPortionCount raised too, since extra
// initializers do not compile, while a count set too high leaves rows with null texts that paint
// would still draw.
const PortionWeight kPortionWeights[kPortionCount] = {
    {0, 120, "roll - 1 piece", "50g"},
    {0, 140, "crunchy (dry) bread - 1 slice", "10g"},
    {0, 160, "wholemeal bread - 1 slice", "25g"},
    {0, 180, "(dry) groats - 1 spoon", "15g"},
    {0, 200, "porridge (cooked groats) - 1 spoon", "17g"},
    {0, 220, "dry noodles - 1 spoon", "8g"},
    {0, 240, "cooked noodles - 1 spoon", "25g"},
    {0, 260, "dry rice - 1 spoon", "15g"},
    {0, 280, "cooked rice - 1 spoon", "15g"},
    {0, 300, "wheat flour - 1 spoon", "10g"},
    {0, 320, "cracker - 1 piece", "5g"},
    {0, 340, "salted stick - 1 piece", "2g"},
    {0, 360, "corn flakes - 1 spoon", "4g"},
    {0, 380, "thiny ham - 1 slice", "35g"},
    {0, 400, "loin - 1 slice", "35g"},
    {0, 420, "sausage - 1 piece", "45g"},
    {0, 440, "poultry ham - 1 slice", "33g"},
    {0, 460, "salted herring - 1 slice", "50g"},
    {1, 120, "1 glass", "250ml"},
    {1, 140, "1/2 glass", "125ml"},
    {1, 160, "1/3 glass", "80ml"},
    {1, 180, "thin cottage cheese - 1 spoon", "33g"},
    {1, 200, "fat cottage cheese - 1 spoon", "30g"},
    {1, 220, "hard cheese - 1 slice", "15g"},
    {1, 240, "butter - 1 spoon", "5g"},
    {1, 260, "oil - 1 spoon", "5g"},
    {1, 280, "plant butter - 1 spoon", "5g"},
    {1, 300, "mayonnaise - 1 spoon", "5g"},
    {1, 320, "sour cream 18% - 1 spoon", "13g"},
    {1, 340, "tinned green peas - 1 glass", "160g"},
    {1, 360, "tinned corn - 1 spoon", "12g"},
    {1, 380, "corn - 1 cob", "300g"},
    {1, 400, "dry bean - 10 pieces", "20g"},
    {1, 420, "dry peas - 1 spoon", "20g"},
    {2, 120, "banana - 1 piece", "140g"},
    {2, 140, "peach - 1 average fruit", "100g"},
    {2, 160, "grapefruit - 1 average fruit", "480g"},
    {2, 180, "mandarin - 1 fruit", "57g"},
    {2, 200, "orange - 1 fruit", "140g"},
    {2, 220, "strawberry - 1 glass", "200g"},
    {2, 240, "wild strawberries - 1 glass", "150g"},
    {2, 260, "pear - 1 average fruit", "150g"},
    {2, 280, "in cream - 1 average fruit", "13g"},
    {2, 300, "cherry - 1 fruit", "4g"},
};

void WeightExchangersScreen::paint(Canvas& canvas) {
  drawTexts(canvas, kAttentionTexts, kAttentionFont, Ink::Warning);
  for (const PortionWeight& row : kPortionWeights) {
    // The index is used as it stands, so a row's column must be 0 to 2. For {1, 140, "1/2 glass",
    // "125ml"} it picks {270, 460}: the portion goes to x 270 and the weight to x 460, both at y
    // 140.
    const PortionColumn& column = kPortionColumns[row.column];
    canvas.text(column.portionX, row.y, row.portion, kTableFont);
    canvas.text(column.weightX, row.y, row.weight, kTableFont);
  }
}

}  // namespace qiv
