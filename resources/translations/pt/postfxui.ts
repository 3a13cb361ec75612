<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Decoração</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Decoração&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Na guia &lt;b&gt;Decoração&lt;/b&gt;, você pode ajustar a tela, aplicar uma moldura e adicionar um texto à imagem.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Moldura</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Moldura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para ativar as opções, marque a caixa &lt;b&gt;Moldura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinheta</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Passe-partout</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique para escolher uma amostra de textura.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a largura da moldura.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Brilho da textura</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brilho da textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para escurecer a moldura, use um valor menor que 0; para clareá-la, use um valor maior que 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inverter na vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com a caixa marcada, as bordas externa e interna da moldura trocam de lugar.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Ajustar imagem à moldura</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ajustar imagem à moldura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com a caixa marcada, a imagem é redimensionada para caber na moldura. Com a caixa desmarcada, a moldura é aplicada sobre a imagem.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Espelhar textura</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Espelhar textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une as bordas da textura por reflexo espelhado. Marque a caixa para eliminar as emendas: a textura será espelhada para uma transição suave.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Brilho médio</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brilho médio&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elimina as emendas calculando a média do brilho das amostras de textura, para uma transição suave.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique para escolher uma amostra de textura.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a largura da moldura.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brilho da textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para escurecer a moldura, use um valor menor que 0; para clareá-la, use um valor maior que 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inverter na vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com a caixa marcada, as bordas externa e interna da moldura trocam de lugar.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inverter na horizontal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa para trocar as partes esquerda e direita da textura.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Girar 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa para girar as amostras de textura ao longo das bordas da imagem.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>Nos cantos 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nos cantos 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa para girar as amostras nos cantos.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor e escolha a cor das linhas que formam a moldura.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor e escolha a cor das linhas que formam a moldura.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com a caixa marcada, as linhas ficam transparentes.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Você pode alterar a visibilidade das linhas.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste a largura da moldura.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Número de traços</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Número de traços&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Define o número de traços desenhados em cada lado da moldura.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Largura do traço</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Largura do traço&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste a largura das linhas.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Comprimento do traço</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Comprimento do traço&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Define o comprimento das linhas (em % do tamanho da moldura).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Semente aleatória&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro muda aleatoriamente a distribuição dos traços na moldura. Cada número corresponde a uma distribuição específica dos traços.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Bordas escuras/claras</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bordas escuras/claras&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a força do escurecimento (com valores negativos) ou do clareamento (com valores positivos) das bordas da imagem.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a área do efeito.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Forma&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Afeta o arredondamento das bordas e muda a parte central da imagem de um retângulo (com valores negativos) para um círculo (com valores positivos).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Transição suave</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transição suave&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste a suavidade do limite entre a área sombreada e a parte central. Aumentar o valor aumenta o esmaecimento.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mova o marcador branco para deslocar a vinheta. As coordenadas atuais do centro aparecem nos campos X e Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a largura do passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor do passe-partout&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor e escolha uma cor.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Profundidade do chanfro</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Profundidade do chanfro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a espessura da linha de corte da borda (em % da largura total do passe-partout).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor do chanfro&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor e escolha uma cor.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inclinação&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Escolha a direção do chanfro.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sombra&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro ajusta a intensidade da sombra na borda interna do passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fonte de luz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mova o marcador na esfera para definir a fonte de luz provável, que afeta a aparência da sombra.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Bisel</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bisel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera o tamanho da borda inclinada nos cantos.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arredondado</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Arredondado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O canto interno fica arredondado.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Degrau</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Degrau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O canto interno tem forma quadrada.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Assina a imagem com um texto ou um logotipo. As guias são aplicadas da esquerda para a direita: arraste esta para o fim para assinar por cima de uma moldura.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa &lt;b&gt;Texto&lt;/b&gt; e digite o texto no campo.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Digite o texto no campo (até 250 caracteres).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor do texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para mudar a cor do texto, clique na amostra e escolha uma nova cor na caixa de diálogo.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contorno&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Você pode mudar a cor do brilho externo na caixa de diálogo que abre com um clique na amostra. &lt;br&gt;Clique com o botão direito para redefinir a cor e limpar a amostra.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fonte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A lista suspensa contém as fontes do sistema que podem ser usadas no texto.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fonte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A lista suspensa contém as fontes do sistema que podem ser usadas no texto.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Itálico&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica a formatação em itálico.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Negrito&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica a formatação em negrito.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sublinhado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Texto sublinhado.</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define o tamanho dos caracteres.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Largura, %</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Largura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro permite estreitar ou esticar o texto alterando o espaçamento entre os caracteres.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa &lt;b&gt;Imagem&lt;/b&gt;. Clique duas vezes no quadrado com uma amostra e carregue a sua imagem.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Escala da imagem</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escala da imagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro permite redimensionar a imagem inserida.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tons de cinza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Marque a caixa para deixar a imagem inserida em preto e branco.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opacidade&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a transparência do texto ou da imagem.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Use as setas para definir a posição da inscrição. Você pode levar o texto ou a imagem para qualquer lado, alinhá-los pelas setas diagonais ou colocá-los no meio da imagem.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tela&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Coloca a imagem sobre tela, papel ou pedra. Em uma superfície &lt;b&gt;Personalizado...&lt;/b&gt; sua, as partes claras se destacam e as escuras ficam em baixo-relevo.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Usar tela</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O tamanho da textura. Fotos grandes costumam precisar de uma textura maior.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Repetição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A textura se repete lado a lado, como azulejos. Funciona melhor com texturas cujas bordas se encaixam, como as da biblioteca.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflexo</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Reflexo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cópias alternadas da textura são espelhadas, para que as vizinhas sempre se encontrem sem emendas.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Alinhamento&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Uma nova superfície do tamanho da imagem é montada com trechos da textura que se encaixam. O resultado pode diferir um pouco da visualização.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fonte de luz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste o ponto para o lado de onde vem a luz. Quanto mais perto da borda, mais baixa a luz e mais forte o relevo.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brilho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O quanto a superfície é clara. Valores mais altos clareiam a imagem; valores mais baixos a escurecem.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Relevo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A força das luzes e sombras que a textura projeta na imagem.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorção</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Distorção&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O quanto as cores escorrem pelos declives da textura, como a tinta em uma superfície áspera.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Superfícies</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Antigo</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Natal e Ano-Novo</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Feliz aniversário</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Dia das Bruxas</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>Dia dos Namorados</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Tapete</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Natureza</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Tijolo</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Natureza</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Datas comemorativas</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Selos postais</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
</context>
</TS>
