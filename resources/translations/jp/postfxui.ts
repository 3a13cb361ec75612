<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>装飾</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;装飾&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;装飾&lt;/b&gt; タブでは、キャンバスの調整、フレームの適用、画像へのテキストの追加ができます。</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;フレーム&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;オプションを使うには、&lt;b&gt;フレーム&lt;/b&gt; チェックボックスをオンにしてください。</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>ビネット</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>マット</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テクスチャ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;クリックしてテクスチャのサンプルを選びます。</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームの幅を変更します。</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>テクスチャの明るさ</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テクスチャの明るさ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームを暗くするには 0 より小さい値を、明るくするには 0 より大きい値を設定します。</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;上下反転&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、フレームの外側と内側の縁が入れ替わります。</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>画像をフレームに合わせる</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;画像をフレームに合わせる&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、画像がフレームに収まるように拡大・縮小されます。オフにすると、フレームは画像の上に重なります。</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>テクスチャを鏡像にする</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テクスチャを鏡像にする&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャの端を鏡像反転でつなぎます。継ぎ目をなくすにはチェックボックスをオンにしてください。テクスチャが反転され、滑らかにつながります。</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>明るさの平均化</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;明るさの平均化&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャサンプルの明るさを平均して継ぎ目をなくし、滑らかにつなげます。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テクスチャ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;クリックしてテクスチャのサンプルを選びます。</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームの幅を変更します。</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テクスチャの明るさ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームを暗くするには 0 より小さい値を、明るくするには 0 より大きい値を設定します。</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;上下反転&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、フレームの外側と内側の縁が入れ替わります。</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;左右反転&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、テクスチャの左右が入れ替わります。</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>90° 回転</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;90° 回転&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、画像の辺に沿ってテクスチャサンプルが回転します。</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>角で 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;角で 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、角のサンプルが回転します。</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックして、フレームを構成する線の色を選びます。</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックして、フレームを構成する線の色を選びます。</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;透明&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、線が透明になります。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;線の見え方の強さを変更します。</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームの幅を調整します。</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>ストロークの数</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ストロークの数&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレームの各辺に描くストロークの数を設定します。</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>ストロークの幅</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ストロークの幅&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;線の幅を調整します。</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>ストロークの長さ</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ストロークの長さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;線の長さを設定します (フレームのサイズに対する %)。</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>ランダムシード</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ランダムシード&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フレーム内のストロークの配置をランダムに変更します。数値ごとに特定のストロークの配置が決まります。</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>周辺の明暗</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;周辺の明暗&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像の周辺を暗くする (負の値) または明るくする (正の値) 強さを設定します。</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;効果の範囲を変更します。</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;形状&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;周辺の丸みに影響し、画像の中央部分を長方形 (負の値) から円 (正の値) に変えます。</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>滑らかな移行</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;滑らかな移行&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;暗くした領域と中央部分の境界の滑らかさを調整します。値を大きくするとぼかしが強くなります。</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;白いマーカーを動かしてビネットをずらします。中心の現在の座標は X と Y のフィールドに表示されます。</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;マットの幅を変更します。</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;マットの色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックして色を選びます。</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>ベベルの深さ</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ベベルの深さ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;マットの切り口の太さを設定します (マット全体の幅に対する %)。</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ベベルの色&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックして色を選びます。</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;傾斜&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ベベルの向きを選びます。</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>内側</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>影</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;影&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;マットの内側の縁にできる影の強さを調整します。</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;光源&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;球上のマーカーを動かして、影の見え方に影響する光源の位置を設定します。</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>面取り</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;面取り&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;角の斜めの縁のサイズを変更します。</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>丸</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;丸&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;内側の角が丸くなります。</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>段</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;段&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;内側の角が四角くなります。</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テキスト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像にテキストやロゴで署名します。タブは左から右の順に適用されます。フレームの上に署名するには、このタブを末尾までドラッグしてください。</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テキスト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;テキスト&lt;/b&gt; チェックボックスをオンにして、フィールドにテキストを入力します。 </translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テキスト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;フィールドにテキストを入力します (最大 250 文字)。</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;テキスト&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テキストの色を変更するには、見本をクリックしてダイアログで新しい色を選びます。</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;輪郭&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;見本をクリックして開くダイアログで、外側の光彩の色を変更できます。&lt;br&gt;右クリックすると色がリセットされ、カラー見本が空になります。</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;フォント&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ドロップダウンリストには、テキストの入力に使えるシステムフォントが並んでいます。</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;フォント&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;ドロップダウンリストには、テキストの入力に使えるシステムフォントが並んでいます。</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;斜体&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;斜体の書式を適用します。</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;太字&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;太字の書式を適用します。</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;下線&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;文字のサイズを設定します。</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>字間 (%)</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;字間&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;文字の間隔を変えて、テキストを詰めたり広げたりします。</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;画像&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;画像&lt;/b&gt; チェックボックスをオンにします。サンプルの四角い枠をダブルクリックして、画像を読み込みます。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>拡大・縮小</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;拡大・縮小&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;挿入した画像のサイズを変更します。</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;グレースケール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;チェックボックスをオンにすると、挿入した画像が白黒になります。</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テキストや画像の透明度を決めます。</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;位置&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;矢印を使って署名の位置を決めます。テキストや画像を任意の辺に寄せたり、斜めの矢印で角に揃えたり、画像の中央に置いたりできます。</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;キャンバス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;画像をキャンバス、紙、石の上に置きます。&lt;b&gt;カスタム...&lt;/b&gt; で独自の表面を使う場合は、明るい部分が浮き上がり、暗い部分が沈みます。</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>キャンバスを使用</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;スケール&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャのサイズです。大きな写真には、通常より大きなテクスチャが必要です。</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;繰り返し&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャをタイルのように並べて繰り返します。ライブラリのテクスチャのように、端がつながるテクスチャに最適です。</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;反射&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャを 1 つおきに鏡像にして、隣り合うコピーが常に継ぎ目なくつながるようにします。</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;整列&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャの合う部分をつなぎ合わせて、画像と同じサイズの新しい表面を作ります。結果がプレビューと少し異なる場合があります。</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>調整</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;光&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;光が差してくる位置にポイントをドラッグします。縁に近いほど光が低くなり、凹凸が強くなります。</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;表面の明るさです。値を大きくすると画像が明るくなり、小さくすると暗くなります。</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>エンボス</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;エンボス&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;テクスチャが画像に落とす光と影の強さです。</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>ゆがみ</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;ゆがみ&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;粗い表面の絵の具のように、テクスチャの斜面に沿って色が流れる度合いです。</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>アンティーク</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>クリスマスと新年</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>木目</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>ハロウィーン</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>プラスチック</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>布地</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>バレンタインデー</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>カーペット</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>レンガ</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>ホリデー</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>切手</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
</context>
</TS>
