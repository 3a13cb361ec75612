<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Decoration&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Using the &lt;b&gt;Decoration&lt;/b&gt; tab, you can lay the picture on a canvas, put a frame around it and sign it with text or a logo.</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoration</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>Cutting Corners</source>
        <translation>Chamfer</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Ledge</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Mirror Texture</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Passe-Partout</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Bevel Depth</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Smooth Transition</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Number of Strokes</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>In Corners 45°</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dark/Light Edges&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Negative values darken the edges of the picture, positive values lighten them.</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Smooth Transition&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How gently the shaded edge fades into the middle of the picture: higher values give a longer fade.</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How far the shading reaches into the picture.</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shape&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Negative values keep the lit middle of the picture rectangular, positive values round it into a circle.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the white marker to move the vignette. The X and Y fields show where its center is.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ledge&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The inner corners are square.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Round&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The inner corners are rounded.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Chamfer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How large the cut-off corners are.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mat Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose a color.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How wide the passe-partout is.</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shadow&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How strong the shadow on the inner edge of the passe-partout is.</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bevel Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose a color.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Slope&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Choose the direction of the bevel.</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bevel Depth&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How wide the bevelled inner edge is, in % of the passe-partout&apos;s width.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Light Source&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the marker on the ball to where the light comes from: it decides how the shadow falls.</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Average Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Evens out the brightness of the pieces of the texture, so that no joins show.</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the outer and the inner edges of the frame change places.</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the width of the frame.</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mirror Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mirrors the pieces of the texture where they meet, so that no joins show.</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to choose a texture.</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scale Image to Frame&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the picture is made smaller to fit inside the frame; unticked, the frame covers its edges.</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;To darken the frame, set a value below 0; to brighten it up, a value above 0.</translation>
    </message>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Frame&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tick &lt;b&gt;Frame&lt;/b&gt; to use these options.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Horizontal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the left and the right sides of the texture change places.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the outer and the inner edges of the frame change places.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the width of the frame.</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to choose a texture.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;To darken the frame, set a value below 0; to brighten it up, a value above 0.</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;In Corners 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the pieces in the corners are turned.</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rotate 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the pieces along the edges of the picture are turned.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose the color of the frame&apos;s lines.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adjust the width of the frame.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose the color of the frame&apos;s lines.</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How clearly the lines show.</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Random Seed&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Scatters the strokes of the frame anew: each number gives an arrangement of its own.</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Number of Strokes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Set the number of strokes drawn on each side of the frame.</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Length&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How long the lines are, in % of the frame&apos;s size.</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Width&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adjust the width of the lines.</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the lines are transparent.</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Texture Brightness</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Scale Image to Frame</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Average Brightness</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Stroke Width</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Stroke Length</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Random Seed</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Dark/Light Edges</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Inside</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Stretch, %</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Size</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Scale</translation>
    </message>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Signs the picture with a text or a logo. The tabs apply from left to right: drag this one to the end to sign on top of a frame.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tick &lt;b&gt;Text&lt;/b&gt; and type the text into the field.</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Type the text into the field (max 250 characters).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose the color of the text.</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Outline&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click the swatch to choose the color of the glow around the text.&lt;br&gt;Right-click it to clear the color.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Font&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The fonts of your system, for the text.</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Font&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The fonts of your system, for the text.</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Italic&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Sets the text in italics.</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bold&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Sets the text in bold.</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Underline&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Underlines the text.</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How large the letters are.</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stretch&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tightens or spreads the text by changing the space between its letters.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Tick &lt;b&gt;Image&lt;/b&gt;, then double-click the sample square to load your picture.</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How large the inserted picture is.</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Grayscale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ticked, the inserted picture is shown in black and white.</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opacity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How opaque the text or the picture is.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Location&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The arrows place the text or the picture: at a side, in a corner with the diagonal arrows, or in the middle.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>Use Canvas</source>
        <translation>Use Canvas</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Repetition</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Canvas&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lays the picture on canvas, paper or stone. In a &lt;b&gt;Custom...&lt;/b&gt; surface of your own, light parts stand out and dark parts lie deep.</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The size of the texture. Large photographs usually need a larger texture.</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Repetition&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The texture is repeated side by side, like tiles. Best for textures whose edges match, as those of the library do.</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Reflection&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Every other copy of the texture is mirrored, so that neighboring copies always meet without a seam.</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Alignment&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A new surface of the size of the picture is pieced together from matching patches of the texture. The result can differ a little from the preview.</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Light&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Drag the point to where the light comes from. The nearer it is to the rim, the lower the light and the stronger the relief.</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How light the surface is. Higher values lighten the picture, lower values darken it.</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Embossing&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The strength of the lights and shadows that the texture casts on the picture.</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Distortion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;How far the colors run along the slopes of the texture, as paint does on a rough surface.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>1-Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Antique</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Christmas &amp; NY</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Happy Birthday</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Wooden</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>St. Valentine's Day</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Carpet</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Postage Stamps</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
</context>
</TS>
