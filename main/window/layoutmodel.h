#pragma once

#include <QString>

#include <optional>

// Left, top, width and height of one control, in twips.
struct TwipsPlace
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TwipsPlace &, const TwipsPlace &) = default;
};

// The layout of the main window's two bars, its editor, its browser and its
// top frame, kept in twips as the window was drawn. Every rule that moves,
// docks, compacts or hides a bar lives here; the window's widgets only mirror
// this state, so the thresholds are compared in twips and never in rounded
// pixels.
//
// Commands that change where the effect bar stands return the value to store
// under 特效栏位置 of 窗体位置 ("0" docked left, "1" docked right, "2"
// hidden), or nothing when the key keeps its value; the caller writes it.
class BarLayout
{
public:
    using StoredPosition = std::optional<QString>;

    // The move buttons' captions: "Srart Move" (spelled so) means the bar
    // follows the mouse; the design caption and any other mean it does not.
    static QString movingCaption();  // "Srart Move"
    static QString stoppedCaption(); // "Stop Move"

    // The design layout: effect bar docked left, operation bar at the bottom,
    // both shown and both menu items ticked.
    BarLayout();

    TwipsPlace Frame6;   // effect bar
    TwipsPlace Frame1;   // operation bar
    TwipsPlace text1;    // editor
    TwipsPlace Web;      // embedded browser, in the editor's place
    TwipsPlace Toolbar1; // top frame
    bool Frame6Visible = true;
    bool Frame1Visible = true;
    bool menuTXlChecked = true;       // 特效栏
    bool menuCaozuolanChecked = true; // 操作栏
    QString Command30Caption;         // move button of the effect bar
    QString Command31Caption;         // move button of the operation bar
    int Picture1Left = 720;           // the picture that walks along the operation bar

    bool effectBarMoving() const { return Command30Caption == movingCaption(); }
    bool operationBarMoving() const { return Command31Caption == movingCaption(); }

    // The place the load gives the effect bar from the stored value, read as
    // a number (text that is no number counts as 0, the design layout).
    void placeEffectBarAtStart(const QString &stored);

    // The move buttons: toggle the move mode, then dock by the bar's place.
    StoredPosition toggleEffectBarMove();
    void toggleOperationBarMove();

    // A mouse move over the editor, x and y in twips from its top-left corner.
    void editorMouseMove(int x, int y);

    // 特效栏 of the View menu (hides or shows) and the effect bar's close picture.
    StoredPosition switchEffectBar();
    StoredPosition closeEffectBar();

    // 操作栏 of the View menu (hides or shows), and the operation bar's
    // compact, restore and close pictures.
    void switchOperationBar();
    void compactOperationBar();
    void dockOperationBarAtBottom();
    void closeOperationBar();

    // The local preview takes the whole width for the browser; the return to
    // the code brings the effect bar back by its place while 特效栏 is ticked.
    void enterLocalPreview();
    void leaveLocalPreview();

    // One step of the walking picture: 100 twips right, back to 720 at 11000.
    void stepWalkingPicture();

private:
    void setEditorLeftWidth(int left, int width);
    void setEditorWidth(int width);
    void setEditorHeight(int height);
    void dockEffectBarLeft();
    void dockEffectBarRight();
    void limitBarOnLeavingMove(TwipsPlace &bar);
};
