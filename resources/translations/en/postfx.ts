<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Decoration&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Using the &lt;b&gt;Decoration&lt;/b&gt; tab, you can adjust the canvas, apply a frame, and add a text to your image.</translation>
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
        <translation>Strokes Number</translation>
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
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dark/Light Edges&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the strength of darkening (at negative values) or lightening (at positive values) of the image edges.</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Smooth Transition&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adjust the smoothness of the boundary between the shaded area and the central part. Increasing the value increases the fading effect.</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the effect area.</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shape&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;It affects rounding of the edges and changes the central part of the image from a rectangle (at negatives values) to a circle (at positive values).</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Move the white marker to shift the vignette. You can see the current coordinates of the center in the X and Y fields.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ledge&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The inner corner has a square shape.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Round&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The inner corner takes a rounded shape.</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Chamfer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the size of the sloping edge in the corners.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mat Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click in the color plate and select a color.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the width of the passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shadow&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter adjusts the intensity of the shadow on the inner edge of the passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bevel Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click in the color plate and select a color.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Slope&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Choose the direction of the bevel.</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bevel Depth&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the thickness of the border cutting line (in % of the general passe-partout width).</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Light Source&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Move the marker on the ball to set the probable light source that affects the appearance of the shadow.</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Average Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;It removes the joints by averaging the brightness of the texture samples to achieve a smooth transition.</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;When the check-box is enabled, the outer and the inner edges of the frame swap over.</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the width of the frame.</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mirror Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;It combines the texture edges using the specular reflection. Enable the check-box to get rid of joins. The texture will be mirrored to achieve a smooth transition.</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to select a texture sample.</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scale Image to Frame&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;When the check-box is enabled, the image is scaled to fit the frame. When it is disabled, the frame applies over the image.</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;To darken the frame, set a value less than 100%; to brighten it up, use higher than 100%.</translation>
    </message>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Frame&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;To activate the options, enable the &lt;b&gt;Frame&lt;/b&gt; check-box.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Horizontal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enable the check-box to interchange the left and the right parts of the texture.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flip Vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;When the check-box is enabled, the outer and the inner edges of the frame swap over.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the width of the frame.</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click to select a texture sample.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;To darken the frame, set a value less than 100%; to brighten it up, use higher than 100%.</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;In Corners 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enable the check-box to rotate the samples in the corners.</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rotate 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enable the check-box to rotate the texture samples along the image borders.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click in the color plate and select a color of the lines which form the frame.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adjust the width of the frame.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Click in the color plate and select a color of the lines which form the frame.</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;You can change the visibility of the lines.</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Random Seed&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter randomly changes the distribution of the strokes in the frame. Every number corresponds to a particular strokes distribution.</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strokes Number&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Set the number of strokes drawn on each side of the frame.</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Length&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;It sets the length of the lines (in % from the frame size).</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Width&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adjust the width of the lines.</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;When the check-box is enabled, the lines are transparent.</translation>
    </message>
</context>
</TS>
