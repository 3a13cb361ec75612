<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>VirnUIClass</name>
    <message>
        <source>VirnUI</source>
        <translation>VirnUI</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>tab name</comment>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; The parameter defines the amount of lines which create a drawing.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Glow Intensity</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Glow Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter lets you adjust the strength and brightness of the glow effect.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Image Blur</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Image Blur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter modifies the degree of smoothing of the image. It simplifies the image and reduces the influence of the edges and contours of the original picture on the result.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Darken&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter adds darker shades to the image and fills the areas with black.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Sharpen Detail</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sharpen Detail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter strengthens the sharpness of the lines.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; If this check-box is enabled in any group of the parameters, the image appears more blurry, and the &lt;b&gt;Darken&lt;/b&gt; option works as lightening. With a double inversion, when both check-boxes are activated, light glow lines turn into dark contours.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Boost</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Extra Detail</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Extra Glow Intensity</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Extra Image Blur</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Extra Darken</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Extra Sharpen Detail</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Extra Inversion</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter defines how the image is illuminated. At higher values the image is brighter while at lower values it is darker.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contrast&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter increases (at values greater than 0) or decreases (at values less than 0) the difference between light and dark areas of the image.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the intensity of color from a neutral gray to the brightest color.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colorize&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;This option lets you add a color tint to the image. Select a color by double-clicking on the color plate or pick from the image with the eyedropper that is activated by a left-click on the plate. &lt;br&gt;Adjust the degree of color mixing. The max value gives a monotone (single color) effect.</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorize</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Add a color tint to the image. You can select a color from the dialog box which opens by double-clicking on the color plate or pick from the image with the eyedropper that is activated with a single click on the plate.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Shift in Light</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shift in Light&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes only light pixels.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Shift in Dark</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Shift in Dark&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes only dark pixels.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Total Shift</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Total Shift&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter adjusts all the colors in the image.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the strength of the hatching effect.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Stroke Length</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stroke Length&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter changes the length of the strokes that allows you to achieve different results: from stippling with dots to hatching with long straight lines.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;The parameter sets the pitch angle of the strokes (in degrees).</translation>
    </message>
</context>
</TS>
