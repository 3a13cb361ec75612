<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>The brushes cannot be used while the frame scales the picture (&quot;Scale Image to Frame&quot;).
Untick that option, use the brush, then tick it again.</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Size, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The width of the line that the brush draws.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Hardness, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hardness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How sharp the edge of the brush is: the higher the value, the harder the edge.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Hardness, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hardness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How sharp the edge of the brush is: the higher the value, the harder the edge.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Strength, %</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How much is painted back: lower values blend it with the effect, 100% brings it back whole.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restore to Original</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Restore to Original&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the brush paints back the original picture, taking away the effect as well as the work of the other brushes. Unticked, it takes away only the work of the other brushes and leaves the effect.</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How much the brush darkens.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How much the brush lightens.</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Range</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Range&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Which parts the brush works on most:&lt;br&gt;&lt;b&gt;Shadows&lt;/b&gt;. The dark areas.&lt;br&gt;&lt;b&gt;Midtones&lt;/b&gt;. Light and dark areas alike.&lt;br&gt;&lt;b&gt;Highlights&lt;/b&gt;. The light areas.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Range&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Which parts the brush works on most:&lt;br&gt;&lt;b&gt;Shadows&lt;/b&gt;. The dark areas.&lt;br&gt;&lt;b&gt;Midtones&lt;/b&gt;. Light and dark areas alike.&lt;br&gt;&lt;b&gt;Highlights&lt;/b&gt;. The light areas.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Strength, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How far the stroke smears the paint: the higher the value, the more color is dragged along.</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Point Sample</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>3 x 3 Average</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>5 x 5 Average</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>11 x 11 Average</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>31 x 31 Average</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>51 x 51 Average</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Show Color Ring</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shading&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Shades the part of the image that will be cut off, in a color and an opacity of your choice. The result is not affected.</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>The frame is too small: a crop must be at least 5 pixels wide and 5 pixels high.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>Crop area is outside of the source rectangle.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Without restriction</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Fixed Size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Crop&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the frame to move it, outside it to rotate. &lt;b&gt;Shift&lt;/b&gt; keeps its shape, &lt;b&gt;Alt&lt;/b&gt; its center; &lt;b&gt;Ctrl&lt;/b&gt; draws a new one.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Crop Tool</translation>
    </message>
</context>
</TS>
