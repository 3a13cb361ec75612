<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>サイズ変更後はこのツールを使えません (フレームの「画像をフレームに合わせる」オプション)。
そのオプションをオフにしてツールを使い、その後チェックボックスを再びオンにしてください。</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>サイズ (px)</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ツールで描く線の最大の幅です。</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>硬さ (%)</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;硬さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;外側の縁のぼけ具合です。値が大きいほど、ブラシの縁がくっきりします。</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>強さ (%)</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;焼き込み効果の強さです。</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;覆い焼き効果の強さです。</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>範囲</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;範囲&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ピクセルの処理方法です:&lt;br&gt;&lt;b&gt;シャドウ&lt;/b&gt;: 暗い部分を明るい部分より強く処理します。&lt;br&gt;&lt;b&gt;中間調&lt;/b&gt;: 明るい部分と暗い部分を同じように処理します。&lt;br&gt;&lt;b&gt;ハイライト&lt;/b&gt;: 明るい部分を暗い部分より強く処理します。</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;範囲&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ピクセルの処理方法です:&lt;br&gt;&lt;b&gt;シャドウ&lt;/b&gt;: 暗い部分を明るい部分より強く処理します。&lt;br&gt;&lt;b&gt;中間調&lt;/b&gt;: 明るい部分と暗い部分を同じように処理します。&lt;br&gt;&lt;b&gt;ハイライト&lt;/b&gt;: 明るい部分を暗い部分より強く処理します。</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>硬さ (%)</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;硬さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ツールの縁のぼけ具合です。値が大きいほど、ブラシの縁がくっきりします。</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;元の状態に戻す度合いです。値が小さいほど戻す量が少なく、エフェクトとより混ざり合います。100% では元の画像がほぼ完全に戻ります。</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>元の画像に戻す</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;元の画像に戻す&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、ブラシはすべての変更に作用し、Virn エフェクトやほかの後処理ツールの結果を弱めます。オフにすると、ブラシはツールで加えた変更だけに作用し、Virn エフェクトには影響しません。</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>強さ (%)</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ブラシストロークで絵の具を引き延ばす強さです。値が大きいほど、色が大きく引き延ばされます。</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>指定ピクセル</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>3 x 3 ピクセル 平均</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>5 x 5 ピクセル 平均</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>11 x 11 ピクセル 平均</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>31 x 31 ピクセル 平均</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>51 x 51 ピクセル 平均</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>サンプリングリングを表示</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>シールドの色</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;シールドの色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;切り取られる部分を、選んだ色と不透明度で覆って表示します。結果には影響しません。</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>枠が小さすぎます。切り抜きの幅と高さはそれぞれ 5 ピクセル以上必要です。</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>切り抜き範囲が元の画像の範囲外です。</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>この枠では画像を切り抜けません。この種類のサンプルを持つ画像は、回転せずに、しかも透明部分がある場合にしか切り抜けません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>小さすぎます。このエフェクトには各辺に %1 ピクセル以上が必要で、それより小さい場合はプレビューが表示されません。</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>サイズを固定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の縦横比</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;切り抜き&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;枠をドラッグすると移動し、枠の外側をドラッグすると回転します。&lt;b&gt;Shift&lt;/b&gt; キーで縦横比を、&lt;b&gt;Alt&lt;/b&gt; キーで中心を保ちます。&lt;b&gt;Ctrl&lt;/b&gt; キーで新しい枠を描きます。</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>切り抜きツール</translation>
    </message>
</context>
</TS>
